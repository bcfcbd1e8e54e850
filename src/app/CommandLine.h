#pragma once

#include "app/Options.h"

#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace app {

/// The options that the game and its driver share, and the way both report a failure.
class CommandLine {
public:
    /// What is parsed goes into `options`.
    CommandLine(std::string program, std::string description, Options& options);
    ~CommandLine();

    /// Adds --time, --seed, --scene and --set.
    void AddDriverOptions(std::string& time);

    /// Parses the arguments, calls `work` and gives the exit status. A failure is one line on standard error.
    int Run(int argc, const char* const* argv, const std::function<void()>& work);

private:
    Options& m_options;
    std::unique_ptr<CLI::App> m_parser;
};

} // namespace app
