#include "engine/time/Clock.h"
#include "support/Folders.h"
#include "support/Playing.h"
#include "support/outside/Eventually.h"
#include "support/outside/VirtualDisplay.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

// The real program in a window of 540 x 960 under Xvfb, mixing its music for a sound card that plays nothing.
namespace bench {

using namespace engine;
using namespace support;

namespace {

std::vector<std::string> GameCommand(const std::filesystem::path& profileFolder) {
    return {"env",     "ALSOFT_DRIVERS=null", "SPDLOG_LEVEL=debug", BuildFolder() / "lumbrix", "--window",
            "540x960", "--profile-dir",       profileFolder};
}

double ProcessorSeconds(const Process& process) {
    clockid_t clock = 0;
    timespec time{};
    clock_getcpuclockid(process.id(), &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double PercentOfACore(const Process& process) {
    constexpr int SECONDS = 10;
    const double before = ProcessorSeconds(process);
    sleep(SECONDS);
    return (ProcessorSeconds(process) - before) / SECONDS * 100;
}

double ResidentMiB(const Process& process) {
    double size = 0;
    double resident = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process.id())) >> size >> resident;
    return resident * getpagesize() / (1 << 20);
}

/// From starting the program to its first level, against the waits and frames that the way there consists of.
void StartingTheGame(benchmark::State& state) {
    TestGame rehearsal({.load = false});
    while (rehearsal.state().screen != "game") {
        rehearsal.clock().Advance(1.0 / rehearsal.runtime().targetFrameRate());
        rehearsal.runtime().RunFrame();
    }
    const double waits = rehearsal.clock().realTime();
    rehearsal.Quit();

    const VirtualDisplay display;
    double total = 0;
    for ([[maybe_unused]] auto _ : state) {
        const SystemClock stopwatch;
        const Process game(GameCommand(rehearsal.profileFolder()));
        Eventually([&] { return game.errors().find("levelStarted") != std::string::npos; });
        state.SetIterationTime(stopwatch.realTime());
        total += stopwatch.realTime();
    }
    state.counters["ownWaits"] = waits;
    state.counters["ratio"] = total / static_cast<double>(state.iterations()) / waits;
}
BENCHMARK(StartingTheGame)->Iterations(5)->UseManualTime()->Unit(benchmark::kSecond);

/// Waiting for consent, where nothing moves, and then minimised.
void RestingGame(benchmark::State& state) {
    const TemporaryFolder profileFolder;
    const VirtualDisplay display;
    for ([[maybe_unused]] auto _ : state) {
        const Process game(GameCommand(profileFolder.path()));
        const std::string window = display.FindWindow("Lumbrix");
        sleep(7);
        state.counters["restingPercent"] = PercentOfACore(game);
        display.Do("windowunmap --sync " + window);
        sleep(1);
        state.counters["minimizedPercent"] = PercentOfACore(game);
    }
}
BENCHMARK(RestingGame)->Iterations(1)->Unit(benchmark::kSecond);

/// On the map once all of it has been seen, and in the level opened from it.
void GameMemory(benchmark::State& state) {
    TestGame rehearsal;
    for (int level = 0; level < 5; ++level) {
        WaitForPlay(rehearsal);
        WinLevel(rehearsal);
    }
    rehearsal.Restart();
    rehearsal.WaitForScreen("worldSelection");
    rehearsal.Wait(2);
    const Vec2 tile = rehearsal.Get("pets1").worldRect().center();
    rehearsal.Quit();

    const VirtualDisplay display;
    for ([[maybe_unused]] auto _ : state) {
        const Process game(GameCommand(rehearsal.profileFolder()));
        const std::string window = display.FindWindow("Lumbrix");
        sleep(7);
        display.Do(fmt::format("mousemove --window {} {:.0f} {:.0f}", window, tile.x / 2, 960 - tile.y / 2));
        // The wheel, to the end of the map and back.
        display.Do("click --repeat 130 --delay 50 5 click --repeat 130 --delay 50 4");
        sleep(3);
        state.counters["mapMiB"] = ResidentMiB(game);
        display.Do("click 1");
        sleep(3);
        if (game.errors().find("levelStarted") == std::string::npos)
            state.SkipWithError("the level did not open");
        state.counters["levelMiB"] = ResidentMiB(game);
    }
}
BENCHMARK(GameMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
