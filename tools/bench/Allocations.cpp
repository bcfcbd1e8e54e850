/*
 * Replaces the program's global `new` and `delete` to count allocations per thread. A counter
 * object remembers the count at its construction and reports the difference.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

// The forms for arrays and the ones that do not throw end up in these.
void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would pass for a failure here.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

AllocationCounter::AllocationCounter() : m_start(allocations) {}

std::size_t AllocationCounter::count() const {
    return allocations - m_start;
}

void AllocationCounter::Report(benchmark::State& state) const {
    const auto total = static_cast<double>(count());
    state.counters["allocations"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

void AllocationCounter::RequireNone(benchmark::State& state) const {
    // Taken before Report, whose new entry in the results can itself allocate.
    const bool allocated = count() > 0;
    Report(state);
    if (allocated)
        state.SkipWithError("a steady frame used the heap");
}

} // namespace bench
