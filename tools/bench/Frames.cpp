/*
 * Supplies the workbench and the loops that the benchmarks share. A workbench steps the
 * application without drawing and tells by the draw list's serial whether anything changed.
 * Scrolling is measured on such frames, after a warm-up; drawing is measured on an offscreen
 * renderer and set against the cost of one blended layer.
 */
#include "bench/Frames.h"

#include "bench/Allocations.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/templates/TemplateLibrary.h"

#include <ctime>

namespace bench {

using namespace engine;

namespace {

constexpr int BASELINE_FRAMES = 100;
/// For one way from end to end, which makes a brisk fling.
constexpr int SWEEP_FRAMES = 300;

double BaselineTicks(OffscreenRenderer& renderer, const Canvas& canvas) {
    const DrawList layer = FullWindowLayer(canvas.view(), canvas.pixelSize());
    // An untimed first draw keeps the upload of the texture out of the baseline.
    renderer.Draw(layer);
    const std::clock_t start = std::clock();
    for (int frame = 0; frame < BASELINE_FRAMES; ++frame)
        renderer.Draw(layer);
    return static_cast<double>(std::clock() - start) / BASELINE_FRAMES;
}

} // namespace

DrawList FullWindowLayer(const Rect& view, Vec2i pixelSize) {
    DrawList list{.view = view, .pixelSize = pixelSize};
    list.mesh.AddQuad(list.view, {{0, 0}, {1, 1}});
    // The picture has one texel per pixel of the window, and its alpha of 128 makes blending
    // necessary.
    const auto picture = std::make_shared<Texture>(Bitmap(list.pixelSize.x, list.pixelSize.y, {40, 90, 200, 128}));
    list.batches.push_back({.texture = picture, .clip = list.view, .indexCount = 6});
    return list;
}

// The driver is given the path of the profile folder, so m_profile has to stay declared before
// m_driver.
Workbench::Workbench(std::string firstScene)
    : m_driver({.game = {.profileFolder = m_profile.path(), .firstScene = std::move(firstScene)}}) {}

SceneObject& Workbench::Build(const Json& description, SceneObject* parent) {
    return runtime().templates().Instantiate(description, "benchmark", parent ? *parent : runtime().scene().root());
}

bool Workbench::RunFrame() {
    // The driver's step brings the draw list up to date, as a window would.
    const std::uint64_t serial = runtime().canvas().drawList().serial;
    m_driver.Step();
    return runtime().canvas().drawList().serial != serial;
}

std::function<bool()> Sweeping(Workbench& bench, ScrollView& list) {
    // The function holds references, so the workbench and the list must outlive it. The frame
    // number lives in the closure and carries on from call to call.
    return [&bench, &list, frame = 0]() mutable {
        // The position runs from 1 down to 0 and back within 600 frames: frame 300 gives 0, frame
        // 450 gives 0.5 and frame 600 gives 1 again.
        list.SetVerticalPosition(std::abs(static_cast<float>(++frame % (2 * SWEEP_FRAMES)) / SWEEP_FRAMES - 1));
        return bench.RunFrame();
    };
}

void MeasureScrolling(benchmark::State& state, Workbench& bench, ScrollView& list) {
    const auto scroll = Sweeping(bench, list);
    // One sweep there and back lets first-time allocations happen before the counter starts.
    for (int frame = 0; frame < 2 * SWEEP_FRAMES; ++frame)
        scroll();

    const AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state) {
        if (!scroll())
            return state.SkipWithError("the list did not move");
    }
    allocations.RequireNone(state);
}

void MeasureDrawing(benchmark::State& state, Runtime& runtime, const std::function<bool()>& nextFrame) {
    Canvas& canvas = runtime.canvas();
    canvas.UpdateDrawList();
    OffscreenRenderer renderer(runtime.resources().folder());
    const double baseline = BaselineTicks(renderer, canvas);

    // The first frame uploads the textures and compiles the shaders.
    renderer.Draw(canvas.drawList());
    std::clock_t ticks = 0;
    double drawn = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        if (nextFrame) {
            state.PauseTiming();
            const bool changed = nextFrame();
            state.ResumeTiming();
            if (!changed)
                return state.SkipWithError("the frame did not change");
        } else {
            // Nothing has changed since the last draw, so the renderer must be told to draw the
            // whole picture again.
            renderer.Invalidate();
        }
        const DrawList& list = canvas.drawList();
        const float window = list.view.width() * list.view.height();
        // Damage over a quarter of the view adds 0.25; the cap keeps a damaged area larger than
        // the view from counting as more than one window.
        drawn += nextFrame && !list.IsDamagedWhole() ? std::min(list.damage.Area() / window, 1.0f) : 1;
        // The clock runs around the draw alone, so the work of `nextFrame` stays out of "layers".
        const std::clock_t start = std::clock();
        renderer.Draw(list);
        ticks += std::clock() - start;
    }
    // With a baseline of 2000 ticks, 100 iterations that take 700000 ticks make 350, which the
    // average per iteration turns into 3.5 layers.
    state.counters["layers"] =
        benchmark::Counter(static_cast<double>(ticks) / baseline, benchmark::Counter::kAvgIterations);
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
    state.counters["batches"] = static_cast<double>(canvas.drawList().batches.size());
}

} // namespace bench
