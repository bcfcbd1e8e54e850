/*
 * Sends each message to one destination, the installed sink or else a coloured standard error
 * logger built on first use. One mutex guards both the choice and the delivery, so threads take
 * turns.
 */
#include "engine/core/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <mutex>
#include <utility>

namespace engine::Log {

namespace {

std::mutex sinkMutex;
Sink redirected;

spdlog::logger& StandardError() {
    static const auto logger = [] {
        auto created = spdlog::stderr_color_st("lumbrix");
        created->set_pattern("%H:%M:%S %^%l%$: %v");
        spdlog::cfg::load_env_levels();
        return created;
    }();
    return *logger;
}

} // namespace

void Write(Level level, std::string_view message) {
    constexpr std::array LEVELS{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // Held while the sink runs, so a sink must not call `Write` or `Redirect` itself: the mutex is
    // not recursive.
    const std::scoped_lock lock(sinkMutex);
    if (redirected)
        redirected(level, message);
    else
        StandardError().log(LEVELS[static_cast<std::size_t>(level)], message);
}

Sink Redirect(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(redirected, std::move(sink));
}

} // namespace engine::Log
