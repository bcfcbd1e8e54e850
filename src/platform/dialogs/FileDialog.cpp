/*
 * Runs zenity, waits for it, and reads the outcome from its exit code and output: a path, nothing
 * on cancelling, or an exception for other failures.
 */
#include "platform/dialogs/FileDialog.h"

#include "platform/shell/Programs.h"

#include <fmt/format.h>

#include <stdexcept>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr int EXIT_CANCELED = 1;

} // namespace

std::optional<fs::path> DesktopFileDialog::ChooseFile(const Request& request) {
    // The closing slash makes the dialog open the folder rather than select it.
    ProgramResult result = RunProgram({"zenity", "--file-selection", "--title=" + request.title,
                                       "--filename=" + (fs::absolute(request.folder) / "").string(),
                                       fmt::format("--file-filter={} | *.{}", request.filterName, request.extension)});
    // Tested before succeeded(), or cancelling would be thrown as a failure.
    if (result.exitCode == EXIT_CANCELED)
        return std::nullopt;
    if (!result.succeeded())
        throw std::runtime_error("the file dialog failed: " + result.errors);
    // The path comes with a line break after it. Only one is taken off, since a file name may
    // itself end in one.
    if (result.output.ends_with('\n'))
        result.output.pop_back();
    return result.output.empty() ? std::nullopt : std::optional<fs::path>(result.output);
}

} // namespace platform
