#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

/// The log: standard error, at the level named by the environment variable SPDLOG_LEVEL ("info" by default).
namespace engine::Log {

enum class Level { DEBUG, INFO, WARNING, ERROR };

using Sink = std::function<void(Level, std::string_view)>;

/// May be called from any thread.
void Write(Level level, std::string_view message);

/// Sends every message to `sink` instead, or to standard error again when it is empty. Returns the previous sink.
Sink Redirect(Sink sink);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::DEBUG, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::INFO, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::WARNING, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::ERROR, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`; an exception that escapes it is logged as an error in `context` and goes no further.
template <typename Work>
void CatchErrors(std::string_view context, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Error("{}: {}", context, error.what());
    }
}

} // namespace engine::Log
