#include "bench/Frames.h"
#include "foundation/profile/Profile.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

using namespace engine;
using namespace foundation;

namespace {

template <typename Work>
double SecondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool WriteAndSync(const std::filesystem::path& path, std::string_view data) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const bool written = write(file, data.data(), data.size()) == std::ssize(data) && fsync(file) == 0;
    return close(file) == 0 && written;
}

/// "bareWrites" is the cost of a save in multiples of a bare synced write of the same bytes. The two take turns, so
/// that both meet the same disk. The notice that retries failed saves listens, as in the game.
void SavingProfile(benchmark::State& state) {
    bench::Workbench bench;
    bench.Build({{"template", "Prefabs/UI/SaveFailedNotice"}});
    Profile& profile = Profile::instance();
    for (int i = 0; i < 250; ++i)
        profile.progress()[GAME_MODES[i % 4]].GetOrAdd(fmt::format("someWorld{}", i)) = {
            ProfileProgress::Status::COMPLETED, 25};
    profile.Save();
    const std::filesystem::path folder = bench.runtime().dataFolder();
    const Bytes content = ReadFile(folder / "profile.dat");

    double saving = 0;
    double writing = 0;
    for (auto _ : state) {
        const double seconds = SecondsFor([&] { profile.Save(); });
        state.SetIterationTime(seconds);
        saving += seconds;
        writing += SecondsFor([&] {
            if (!WriteAndSync(folder / "bare", content))
                state.SkipWithError("the bare write failed");
        });
    }
    state.counters["bareWrites"] = saving / writing;
    state.counters["bytes"] = static_cast<double>(content.size());
}
BENCHMARK(SavingProfile)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace
