#include "bench/Frames.h"
#include "engine/controls/ScrollView.h"
#include "ui/menus/ScreenManager.h"

namespace {

using namespace engine;

/// The real map of a new player. No countdown runs on it, whose label would be rewritten once a second.
ScrollView& OpenMap(bench::Workbench& bench) {
    drive::Driver& driver = bench.driver();
    driver.WaitUntil([] {
        const auto* screens = ui::ScreenManager::FindInstance();
        return screens && screens->currentScreenName() == "splash";
    });
    ui::ScreenManager::instance().SetScreen("worldSelection");
    driver.Wait(1);
    return driver.Get("ScrollView").Require<ScrollView>();
}

void ScrollingWorldMap(benchmark::State& state) {
    bench::Workbench bench(app::Options().firstScene);
    bench::MeasureScrolling(state, bench, OpenMap(bench));
}
BENCHMARK(ScrollingWorldMap)->Unit(benchmark::kMicrosecond);

void DrawingWorldMap(benchmark::State& state) {
    bench::Workbench bench(app::Options().firstScene);
    OpenMap(bench);
    bench::MeasureDrawing(state, bench.runtime());
}
BENCHMARK(DrawingWorldMap)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
