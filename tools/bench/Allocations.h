#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

/// Counts how often the calling thread uses `new`, from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t count() const;
    /// Adds the allocations per iteration to the benchmark's results.
    void Report(benchmark::State& state) const;
    /// The same, and fails the benchmark if there were any.
    void RequireNone(benchmark::State& state) const;

private:
    std::size_t m_start;
};

} // namespace bench
