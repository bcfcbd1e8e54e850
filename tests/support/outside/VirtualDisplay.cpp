/*
 * Starts Xvfb and points this process's environment at it, so that programs started later open
 * their windows there. Input, window searches and screenshots go through xdotool and import, each
 * run to its end as a child by Run, which throws if the command fails.
 */
#include "support/outside/VirtualDisplay.h"

#include "engine/io/ImageCodec.h"
#include "support/outside/Eventually.h"

#include <fmt/format.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace support {

using namespace engine;

namespace {

std::string Run(const std::vector<std::string>& command) {
    Process process(command);
    if (const int status = process.Wait(); status != 0)
        throw std::runtime_error(fmt::format("{} failed ({}): {}", fmt::join(command, " "), status, process.errors()));
    return process.output();
}

std::string FirstLine(const std::string& text) {
    // Without a line break, find gives npos and the whole text is returned.
    return text.substr(0, text.find('\n'));
}

} // namespace

VirtualDisplay::VirtualDisplay(Vec2i size)
    : m_server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y)}) {
    // The server picks a free number, and prints it when it is ready.
    Eventually([&] { return m_server.output().ends_with('\n') || !m_server.running(); });
    // The wait also ends when the server exits or time runs out, and then no number has been
    // printed.
    if (m_server.output().empty())
        throw std::runtime_error("Xvfb did not start: " + m_server.errors());
    // An output of "5" and a line break gives the display ":5".
    setenv("DISPLAY", (":" + FirstLine(m_server.output())).c_str(), 1);
    // Either variable could lead a program to another display system than this X server.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // For the programs started from here: Mesa and D-Bus lose a few blocks when a window closes.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    unsetenv("LSAN_OPTIONS");
}

std::string VirtualDisplay::Do(std::string_view words) const {
    // The words are split at white space and no shell sees them, so quotes do not group, and an
    // argument cannot contain a space.
    std::vector<std::string> command{"xdotool"};
    std::istringstream stream{std::string(words)};
    for (std::string word; stream >> word;)
        command.push_back(word);
    return Run(command);
}

std::string VirtualDisplay::FindWindow(std::string_view title) const {
    // The title becomes part of a regular expression that must match the whole name. With --sync,
    // xdotool waits until a window shows, and `timeout` bounds that: its failure status makes Run
    // throw.
    return FirstLine(
        Run({"timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", fmt::format("^{}$", title)}));
}

Bitmap VirtualDisplay::Capture(const std::string& window) const {
    return DecodeImage(Run({"import", "-silent", "-window", window, "png32:-"}));
}

} // namespace support
