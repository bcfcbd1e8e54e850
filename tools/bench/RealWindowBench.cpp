#include "bench/LayerWindow.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "puzzle/board/Board.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"
#include "support/Folders.h"
#include "support/Playing.h"
#include "support/RestingScreens.h"
#include "support/outside/Eventually.h"
#include "support/outside/VirtualDisplay.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <optional>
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

/// The game's window, whose canvas is 1920 units high, or the editor's, whose canvas is 1080 units high.
struct GameWindow {
    std::string id;
    Vec2i size;
    float canvasHeight = 1920;

    float scale() const { return static_cast<float>(size.y) / canvasHeight; }
    std::string At(Vec2 point) const {
        return fmt::format("mousemove --window {} {:.0f} {:.0f} ", id, point.x * scale(), size.y - point.y * scale());
    }
    /// Presses, moves in steps, rests and lets go, as a hand would.
    std::string Dragging(Vec2 from, Vec2 to) const {
        constexpr int STEPS = 12;
        std::string words = At(from) + "mousedown 1 ";
        for (int step = 1; step <= STEPS; ++step)
            words += At(glm::mix(from, to, static_cast<float>(step) / STEPS)) + "sleep 0.02 ";
        return words + "sleep 0.3 mouseup 1 sleep 1";
    }
};

/// A resting screen as the game's window will start on it: the profile, the options and the way there.
struct Rehearsal {
    std::string name;
    RestingScreen screen;
    std::unique_ptr<TemporaryFolder> profile = std::make_unique<TemporaryFolder>();
    std::vector<Gesture> gestures;
    /// In a level: a piece to take and the middle of the board.
    std::optional<std::pair<Vec2, Vec2>> grip;
};

Rehearsal Rehearse(const RestingScreen& screen) {
    Rehearsal rehearsal{.name = screen.name, .screen = screen};
    const TemporaryFolder checkout;
    TestGame game(screen.SetupIn(checkout.path()));
    game.profile().Save();
    std::filesystem::copy(game.profileFolder(), rehearsal.profile->path(), std::filesystem::copy_options::recursive);
    Way way(game);
    screen.reach(way);
    rehearsal.gestures = way.gestures();
    if (const auto* level = game.runtime().scene().FindFirst<puzzle::Level>(); level && screen.name == "level") {
        for (const auto& piece : level->pieces()) {
            if (!piece->fake() && !piece->isInCorrectPose()) {
                rehearsal.grip = {piece->object().worldPosition(), level->board().object().worldRect().center()};
                break;
            }
        }
    }
    game.Quit();
    return rehearsal;
}

/// Round and round over the board, a turn a second, from a piece and back to it.
std::string Circles(const GameWindow& window, Vec2 grip, Vec2 board) {
    std::string words = window.At(grip) + "mousedown 1 ";
    constexpr int STEPS = 60 * 12;
    for (int step = 0; step <= STEPS; ++step) {
        const float angle = 2 * PI * static_cast<float>(step) / 60;
        words += window.At(board + 250.0f * Vec2(std::cos(angle), std::sin(angle))) + "sleep 0.016 ";
    }
    return words + window.At(grip) + "sleep 0.3 mouseup 1 sleep 1";
}

/// Also as it comes, since a run takes long.
void Count(benchmark::State& state, const std::string& name, double value) {
    state.counters[name] = value;
    fmt::print(stderr, "{} {:.2f}\n", name, value);
}

/// Starts the game on the screen's profile, goes the way there, and measures it left alone.
void Measure(benchmark::State& state, const VirtualDisplay& display, Vec2i size, const Rehearsal& rehearsal,
             double layer, const char* pictures) {
    // The editor lies on its side.
    if (rehearsal.screen.editor)
        size = {size.y, size.x};
    const TemporaryFolder levels;
    rehearsal.screen.Spoil(rehearsal.profile->path());
    std::vector<std::string> command{"env",
                                     "ALSOFT_DRIVERS=null",
                                     BuildFolder() / "lumbrix",
                                     "--window",
                                     fmt::format("{}x{}", size.x, size.y),
                                     "--profile-dir",
                                     rehearsal.profile->path()};
    if (rehearsal.screen.editor)
        command.insert(command.end(), {"--editor", "--data-dir", levels / "content/levels"});
    if (const auto settings = rehearsal.screen.WriteSettings(levels.path()); !settings.empty())
        command.insert(command.end(), {"--settings", settings});
    const Process game(command);
    const GameWindow window{display.FindWindow(rehearsal.screen.editor ? "Lumbrix Editor" : "Lumbrix"), size,
                            rehearsal.screen.editor ? 1080.0f : 1920.0f};
    sleep(6);
    for (const Gesture& gesture : rehearsal.gestures) {
        std::this_thread::sleep_for(std::chrono::duration<double>(std::max(gesture.after, 1.0) + 0.5));
        if (gesture.kind == Gesture::Kind::TAP)
            display.Do(window.At(gesture.from) + "click 1");
        else if (gesture.kind == Gesture::Kind::DRAG)
            display.Do(window.Dragging(gesture.from, gesture.to));
        else
            display.Do(fmt::format("key --window {} {}", window.id, gesture.key));
    }
    sleep(4);
    if (pictures)
        WriteFile(std::filesystem::path(pictures) / fmt::format("{}-{}.png", rehearsal.name, size.x),
                  EncodePng(display.Capture(window.id)));
    Count(state, rehearsal.name, PercentOfACore(game) / layer);

    if (rehearsal.grip) {
        std::thread hand([&] { display.Do(Circles(window, rehearsal.grip->first, rehearsal.grip->second)); });
        sleep(1);
        Count(state, "dragging", PercentOfACore(game) / layer);
        hand.join();
    }
    if (rehearsal.name == "map") {
        display.Do(window.At({540, 900}));
        std::thread hand([&] { display.Do("click --repeat 90 --delay 60 5 click --repeat 90 --delay 60 4"); });
        sleep(1);
        Count(state, "scrolling", PercentOfACore(game) / layer);
        hand.join();
    }
}

/// Processor time in multiples of that for one blended picture over the whole window, drawn 60 times a second on the
/// same display, in a window of the width given: on each screen a player rests on, left alone for a while; while a
/// piece is dragged in circles in a level, and while the map is scrolled with the wheel. With
/// LUMBRIX_BENCH_PICTURES, it also writes each screen as the window showed it into that folder; LUMBRIX_BENCH_SCREENS
/// names the screens to measure, when not all.
void RestingScreens(benchmark::State& state) {
    const Vec2i size{static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 16 / 9};
    std::vector<Rehearsal> rehearsals;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> time{};
    std::strftime(time.data(), time.size(), "%Y-%m-%dT%H:%M:%S", &local);
    // A list such as "map,standings" measures only those.
    const std::string only = std::getenv("LUMBRIX_BENCH_SCREENS") ? std::getenv("LUMBRIX_BENCH_SCREENS") : "";
    for (const RestingScreen& screen : support::RestingScreens(time.data())) {
        if (!only.empty() && fmt::format(",{},", only).find(fmt::format(",{},", screen.name)) == std::string::npos)
            continue;
        try {
            rehearsals.push_back(Rehearse(screen));
        } catch (const std::exception& error) {
            fmt::print(stderr, "{} cannot be reached today: {}\n", screen.name, error.what());
        }
    }
    const char* pictures = std::getenv("LUMBRIX_BENCH_PICTURES");

    const VirtualDisplay display(Vec2i(size.y + 100));
    for ([[maybe_unused]] auto _ : state) {
        double layer = 0;
        {
            const LayerWindow floor(size);
            display.FindWindow("Layer");
            sleep(2);
            layer = PercentOfACore(floor.id());
        }
        state.counters["layerPercent"] = layer;

        for (const Rehearsal& rehearsal : rehearsals) {
            try {
                Measure(state, display, size, rehearsal, layer, pictures);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{} was not measured: {}\n", rehearsal.name, error.what());
            }
        }
    }
}
BENCHMARK(RestingScreens)->Arg(540)->Arg(1080)->Iterations(1)->Unit(benchmark::kSecond);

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
        display.Do(GameWindow{window, {540, 960}}.At(tile));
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
