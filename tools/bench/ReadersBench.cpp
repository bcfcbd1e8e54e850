#include "engine/core/Json.h"
#include "engine/io/Archive.h"
#include "support/HostileInputs.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <stdexcept>

using namespace engine;

namespace {

/// An object of that many keys. Reading should cost in proportion to the text, so the bytes per second stay the
/// same as it grows.
void ParsingAnObject(benchmark::State& state) {
    std::string text = "{";
    for (int i = 0; i < state.range(0); ++i)
        text += fmt::format(R"("someKey{}": {},)", i, i);
    text.back() = '}';
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseJson(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
}
BENCHMARK(ParsingAnObject)->Arg(600)->Arg(60'000)->Unit(benchmark::kMillisecond);

/// A bundle of some 100 KB whose entries would unpack to 10 GB.
void RefusingAnArchiveBomb(benchmark::State& state) {
    const Bytes bomb = support::MakeArchiveBomb();
    for (auto _ : state) {
        try {
            Archive::FromBytes(bomb).Verify();
            state.SkipWithError("the bomb was opened");
        } catch (const std::runtime_error&) {
        }
    }
    state.counters["bytes"] = static_cast<double>(bomb.size());
}
BENCHMARK(RefusingAnArchiveBomb)->Unit(benchmark::kMicrosecond);

} // namespace
