#include "bench/Frames.h"
#include "engine/core/Json.h"
#include "engine/io/Archive.h"
#include "foundation/profile/Profile.h"
#include "support/HostileInputs.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <stdexcept>

using namespace engine;
using namespace foundation;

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

/// A profile that has seen 20,000 worlds, far beyond any player's, which once took minutes to read.
void LoadingAProfileOf20000Worlds(benchmark::State& state) {
    bench::Workbench bench;
    Profile& profile = Profile::instance();
    for (int i = 0; i < 20'000; ++i)
        profile.progress()[GameMode::BASIC].GetOrAdd(fmt::format("someWorld{}", i)).status =
            ProfileProgress::Status::COMPLETED;
    profile.Save();
    for (auto _ : state)
        profile.Load();
    state.counters["worlds"] = static_cast<double>(profile.progress()[GameMode::BASIC].worlds().size());
}
BENCHMARK(LoadingAProfileOf20000Worlds)->Unit(benchmark::kMillisecond);

/// A bundle of some 75 KB whose entries would unpack to 10 GB.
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
