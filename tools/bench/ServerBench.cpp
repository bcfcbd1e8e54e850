#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "platform/server/EventLog.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

using namespace engine;

namespace {

/// One analytics event of that many parameters, kept as the server keeps what it is sent. It should cost in proportion
/// to the text, so the bytes per second stay the same as the event grows.
void KeepingAnEvent(benchmark::State& state) {
    const TemporaryFolder folder;
    platform::EventLog log(folder / "analytics.jsonl");
    std::string text = R"([{"eventName": "e", "eventParams": {"transactionReceipt": "r")";
    for (int i = 1; i < state.range(0); ++i)
        text += fmt::format(R"(, "someKey{}": {})", i, i);
    text += "}}]";
    const Json events = ParseJson(text);
    for (auto _ : state)
        log.Append(events);
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
}
BENCHMARK(KeepingAnEvent)->Arg(600)->Arg(60'000)->Unit(benchmark::kMillisecond);

} // namespace
