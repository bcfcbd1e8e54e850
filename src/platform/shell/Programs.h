#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

// Outside programs. No shell is involved, so no argument can become a command. A program may still take an argument
// that begins with "-" for an option: give it absolute paths.
namespace platform {

/// The program, looked for on the PATH, and then its arguments.
using CommandLine = std::vector<std::string>;

struct ProgramResult {
    /// 128 plus the signal's number for a program that was killed.
    int exitCode = 0;
    std::string output;
    std::string errors;
    /// It was stopped, with all that it had started, when its time ran out.
    bool timedOut = false;

    bool succeeded() const { return exitCode == 0; }
};

/// Starts a program that lives on by itself. Throws when it cannot be started.
void StartProgram(const CommandLine& command);

/// Runs a program to its end, or until it has run for `timeLimit`. Throws when it cannot be started. With a time limit,
/// a stop requested through `stop` kills it at once, with all that it has started.
ProgramResult RunProgram(const CommandLine& command, std::optional<std::chrono::milliseconds> timeLimit = {},
                         std::stop_token stop = {});

} // namespace platform
