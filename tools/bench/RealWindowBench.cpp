#include "bench/LayerWindow.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "puzzle/board/Board.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"
#include "support/Folders.h"
#include "support/Playing.h"
#include "support/outside/Eventually.h"
#include "support/outside/VirtualDisplay.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <thread>

// The real program in a window of 540 x 960 under Xvfb, mixing its music for a sound card that plays nothing.
namespace bench {

using namespace engine;
using namespace support;

namespace {

std::vector<std::string> GameCommand(const std::filesystem::path& profileFolder) {
    return {"env",     "ALSOFT_DRIVERS=null", "SPDLOG_LEVEL=debug", BuildFolder() / "lumbrix", "--window",
            "540x960", "--profile-dir",       profileFolder};
}

double ProcessorSeconds(pid_t process) {
    clockid_t clock = 0;
    timespec time{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double PercentOfACore(pid_t process) {
    constexpr int SECONDS = 10;
    const double before = ProcessorSeconds(process);
    sleep(SECONDS);
    return (ProcessorSeconds(process) - before) / SECONDS * 100;
}

double PercentOfACore(const Process& process) {
    return PercentOfACore(process.id());
}

double ResidentMiB(const Process& process) {
    double size = 0;
    double resident = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process.id())) >> size >> resident;
    return resident * getpagesize() / (1 << 20);
}

/// From starting the program on a fresh profile to its first level, which is the first screen a new player can play
/// on, against the waits and frames that the way there consists of.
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
        if (!Eventually([&] { return game.errors().find("levelStarted") != std::string::npos; }))
            return state.SkipWithError("the first level never started");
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

/// Plays the first world and comes back to the map. Gives the middle of the next world's tile, which glows.
Vec2 PastTheFirstWorld(TestGame& rehearsal) {
    for (int level = 0; level < 5; ++level) {
        WaitForPlay(rehearsal);
        WinLevel(rehearsal);
    }
    rehearsal.Restart();
    rehearsal.WaitForScreen("worldSelection");
    rehearsal.Wait(2);
    return rehearsal.Get("pets1").worldRect().center();
}

/// A drag from one point of the window to another, in canvas units.
struct Stroke {
    Vec2 from;
    Vec2 to;
};

/// The game's window is half the canvas's size.
std::string At(const std::string& window, Vec2 point) {
    return fmt::format("mousemove --window {} {:.0f} {:.0f} ", window, point.x / 2, 960 - point.y / 2);
}

/// Presses, moves in steps, rests and lets go, as a hand would.
std::string Dragging(const std::string& window, const Stroke& stroke) {
    constexpr int STEPS = 12;
    std::string words = At(window, stroke.from) + "mousedown 1 ";
    for (int step = 1; step <= STEPS; ++step)
        words += At(window, glm::mix(stroke.from, stroke.to, static_cast<float>(step) / STEPS)) + "sleep 0.02 ";
    return words + "sleep 0.3 mouseup 1 sleep 1";
}

/// Solves the level on show as the game's window will have it, and gives the drags that did it.
std::vector<Stroke> SolveRecording(TestGame& game) {
    game.Wait(3);
    auto& level = *game.runtime().scene().FindFirst<puzzle::Level>();
    std::vector<Stroke> strokes;
    for (const auto& piece : level.pieces()) {
        if (piece->fake() || piece->isInCorrectPose())
            continue;
        const Vec2 from = piece->object().worldPosition();
        game.Press(from);
        // The piece has jumped up from the pointer, so only now is the way known.
        const Vec2 to =
            from + level.board().GetCellPosition(piece->properties().board) - piece->object().worldPosition();
        constexpr int STEPS = 12;
        for (int step = 1; step <= STEPS; ++step)
            game.MoveTo(glm::mix(from, to, static_cast<float>(step) / STEPS));
        game.Wait(0.3);
        game.Release();
        game.Wait(1);
        strokes.push_back({from, to});
    }
    return strokes;
}

/// Processor time in multiples of that for one blended picture over the whole window, drawn 60 times a second on the
/// same display: on the map past the first world, whose current tile glows; in a level at rest, whose hint button
/// glows; while a piece is dragged in circles; and on the level-complete panel, whose rays turn.
void RestingScreens(benchmark::State& state) {
    TestGame rehearsal;
    const Vec2 tile = PastTheFirstWorld(rehearsal);
    const TemporaryFolder profileFolder;
    std::filesystem::copy(rehearsal.profileFolder(), profileFolder.path(), std::filesystem::copy_options::recursive);
    rehearsal.Tap("pets1");
    WaitForPlay(rehearsal);
    const std::vector<Stroke> solution = SolveRecording(rehearsal);
    const Vec2 board = rehearsal.runtime().scene().FindFirst<puzzle::Level>()->board().object().worldRect().center();
    rehearsal.Quit();

    const VirtualDisplay display;
    for ([[maybe_unused]] auto _ : state) {
        double layer = 0;
        {
            const LayerWindow floor({540, 960});
            display.FindWindow("Layer");
            sleep(2);
            layer = PercentOfACore(floor.id());
        }
        state.counters["layerPercent"] = layer;

        const Process game(GameCommand(profileFolder.path()));
        const std::string window = display.FindWindow("Lumbrix");
        sleep(7);
        state.counters["map"] = PercentOfACore(game) / layer;

        display.Do(At(window, tile) + "click 1");
        sleep(15);
        state.counters["level"] = PercentOfACore(game) / layer;

        // Round and round over the board, a turn a second, from a piece in the palette and back to it.
        const Vec2 grip = solution.front().from;
        std::string circles = At(window, grip) + "mousedown 1 ";
        constexpr int STEPS = 60 * 12;
        for (int step = 0; step <= STEPS; ++step) {
            const float angle = 2 * PI * static_cast<float>(step) / 60;
            circles += At(window, board + 250.0f * Vec2(std::cos(angle), std::sin(angle))) + "sleep 0.016 ";
        }
        circles += At(window, grip) + "sleep 0.3 mouseup 1 sleep 1";
        std::thread hand([&] { display.Do(circles); });
        sleep(1);
        state.counters["dragging"] = PercentOfACore(game) / layer;
        hand.join();

        for (const Stroke& stroke : solution)
            display.Do(Dragging(window, stroke));
        sleep(10);
        if (game.errors().find("levelCompleted") == std::string::npos)
            return state.SkipWithError("the level was not solved");
        state.counters["levelComplete"] = PercentOfACore(game) / layer;
    }
}
BENCHMARK(RestingScreens)->Iterations(1)->Unit(benchmark::kSecond);

/// On the map once all of it has been seen, and in the level opened from it.
void GameMemory(benchmark::State& state) {
    TestGame rehearsal;
    const Vec2 tile = PastTheFirstWorld(rehearsal);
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
