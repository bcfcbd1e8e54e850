#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace content {

/// Runs `job` for every index below `count`, in that order of starting, on up to `threads` threads. Shows a progress
/// line under `title` unless that is empty. After a job throws no more are started, and the error of the lowest index
/// is rethrown.
void RunJobs(std::string_view title, std::size_t count, int threads, const std::function<void(std::size_t)>& job);

} // namespace content
