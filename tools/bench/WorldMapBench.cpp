#include "bench/Frames.h"
#include "foundation/profile/Profile.h"
#include "puzzle/worlds/DailyPuzzleManager.h"
#include "services/ads/AdvertisingManager.h"
#include "ui/menus/ScreenManager.h"

namespace {

using namespace engine;
using namespace foundation;

/// Enough for the daily and weekly puzzles, the tournament, the sale and the banner, and too few for the VIP offer.
constexpr int STARS = 45;
constexpr int MINUTE = 60 * drive::Driver::FRAME_RATE;
/// In frames. A digit is rasterised when it first stands at some fraction of a pixel, and by then each of them has.
constexpr int WARM_UP = 10 * MINUTE;

void WaitForScreen(drive::Driver& driver, std::string_view name) {
    driver.WaitUntil(
        [&] { return ui::ScreenManager::FindInstance() && ui::ScreenManager::instance().currentScreenName() == name; },
        name);
}

/// The real map at its busiest: with the sale, the tournament's dock and the banner, and with their countdowns and the
/// daily puzzle's running.
ScrollView& OpenMap(bench::Workbench& bench) {
    drive::Driver& driver = bench.driver();
    WaitForScreen(driver, "splash");
    driver.SetTime("2027-01-06T03:00:00");
    Profile& profile = Profile::instance();
    profile.progress()[GameMode::BASIC].GetOrAdd("gettingStarted") = {ProfileProgress::Status::COMPLETED, 5};
    profile.player().SetStars(STARS);
    profile.player().consentGranted = true;
    profile.tournament().tutorialShown = true;
    puzzle::DailyPuzzleManager::instance().CheckReset();
    puzzle::DailyPuzzleManager::instance().NextPuzzle();

    driver.Restart();
    WaitForScreen(driver, "worldSelection");
    services::AdvertisingManager::instance().ShowBanner();
    for (const std::string_view part : {"WorldPackSale", "TournamentDock", "BottomBar", "ButtonDailyPuzzle/TimerText"})
        driver.WaitUntil([&] { return driver.Find(part) != nullptr; }, part);
    driver.Wait(1);
    return driver.Get("ScrollView").Require<ScrollView>();
}

void ScrollingWorldMap(benchmark::State& state) {
    bench::Workbench bench(app::Options().firstScene);
    ScrollView& list = OpenMap(bench);
    for (int frame = 0; frame < WARM_UP; ++frame)
        bench.RunFrame();
    bench::MeasureScrolling(state, bench, list);
}
BENCHMARK(ScrollingWorldMap)->Iterations(2 * MINUTE)->Unit(benchmark::kMicrosecond);

/// The frames of the sweep, each drawn where it changed, as the game draws them. Must stay below 5 layers.
void DrawingScrolledWorldMap(benchmark::State& state) {
    bench::Workbench bench(app::Options().firstScene);
    ScrollView& list = OpenMap(bench);
    const auto scroll = bench::Sweeping(bench, list);
    for (int frame = 0; frame < WARM_UP; ++frame)
        scroll();
    bench::MeasureDrawing(state, bench.runtime(), scroll);
}
BENCHMARK(DrawingScrolledWorldMap)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

/// One frame of the map drawn whole, as when the window has just changed.
void DrawingWorldMap(benchmark::State& state) {
    bench::Workbench bench(app::Options().firstScene);
    OpenMap(bench);
    bench::MeasureDrawing(state, bench.runtime());
}
BENCHMARK(DrawingWorldMap)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
