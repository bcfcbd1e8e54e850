/*
 * Workers and the calling thread draw indices from one atomic counter until it reaches the count.
 * Each failure is kept in the slot of its index, and the slots are read only after the workers
 * have joined. A mutex guards the progress count they share.
 */
#include "content/core/Jobs.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace content {

namespace {

/// One line that rewrites itself on a terminal; in a log, a line for every tenth of a long run.
class ProgressLine {
public:
    ProgressLine(std::string_view title, std::size_t total) : m_title(title), m_total(total) {}
    ~ProgressLine() {
        if (m_terminal && m_done > 0)
            std::fputc('\n', stdout);
    }

    void Advance() {
        if (m_title.empty())
            return;
        const std::scoped_lock lock(m_mutex);
        ++m_done;
        // With 50 jobs the step is max(5, 20) = 20, so a log gets lines at 20, 40 and 50.
        if (m_terminal)
            fmt::print("\r{}: {}/{}", m_title, m_done, m_total);
        else if (m_done == m_total || m_done % std::max(m_total / 10, MIN_LOG_STEP) == 0)
            fmt::print("{}: {}/{}\n", m_title, m_done, m_total);
        std::fflush(stdout);
    }

private:
    static constexpr std::size_t MIN_LOG_STEP = 20;

    std::string_view m_title;
    std::size_t m_total;
    std::size_t m_done = 0;
    bool m_terminal = isatty(STDOUT_FILENO);
    std::mutex m_mutex;
};

} // namespace

void RunJobs(std::string_view title, std::size_t count, int threads, const std::function<void(std::size_t)>& job) {
    ProgressLine progress(title, count);
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
                progress.Advance();
            } catch (...) {
                errors[index] = std::current_exception();
                // Jobs already running still finish, so several slots may hold an error.
                next = count;
            }
        }
    };

    {
        // The jthreads join at the end of this block, before `errors` is read.
        std::vector<std::jthread> workers;
        // The caller works too: 5 jobs on 4 threads start 3 workers, and no jobs start none.
        while (workers.size() + 1 < std::min(count, static_cast<std::size_t>(threads)))
            workers.emplace_back(work);
        work();
    }
    for (const std::exception_ptr& error : errors) {
        if (error)
            std::rethrow_exception(error);
    }
}

} // namespace content
