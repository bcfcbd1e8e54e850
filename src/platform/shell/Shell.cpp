/*
 * Sorts links into web or mail addresses, packed pages and refused ones, then passes what is
 * accepted through `Open` to the `Launch` of the concrete shell.
 */
#include "platform/shell/Shell.h"

#include "engine/Runtime.h"
#include "engine/io/Files.h"
#include "engine/resources/Resources.h"
#include "platform/shell/Programs.h"

namespace platform {

using namespace engine;

namespace {

bool IsWebOrMailAddress(std::string_view link) {
    return link.starts_with("https://") || link.starts_with("http://") || link.starts_with("mailto:");
}

// The cheap checks come first, so the resources are asked only about contained paths to HTML
// pages.
bool IsPackedPage(const std::string& link) {
    return link.ends_with(".html") && IsContainedPath(link) && runtime().resources().Exists(link);
}

} // namespace

void Shell::OpenLink(const std::string& link) {
    // Links can come from the remote configuration, so they must never name a local program or an option.
    if (IsWebOrMailAddress(link))
        Open(link);
    else if (IsPackedPage(link))
        OpenFile(runtime().resources().Locate(link));
    else if (!link.empty())
        Log::Warning("Will not open the link '{}'", link);
}

void Shell::OpenFile(const std::filesystem::path& path) {
    // An absolute path begins with "/", so the launched program cannot take it for an option.
    Open(std::filesystem::absolute(path));
}

void Shell::Open(const std::string& target) {
    try {
        // Listeners hear of a target only after `Launch` has returned without throwing. For the
        // desktop that means the opener was started, not that it succeeded.
        Launch(target);
        OnOpened.Raise(target);
    } catch (const std::exception& error) {
        Log::Warning("Could not open '{}': {}", target, error.what());
    }
}

void DesktopShell::Launch(const std::string& target) {
    StartProgram({"xdg-open", target});
}

} // namespace platform
