#pragma once

#include "drive/Driver.h"
#include "engine/controls/ScrollView.h"
#include "engine/io/Files.h"
#include "engine/render/DrawList.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

/// The application on an empty profile, with an empty scene unless one is named.
class Workbench {
public:
    explicit Workbench(std::string firstScene = "");

    drive::Driver& driver() { return m_driver; }
    engine::Runtime& runtime() { return m_driver.runtime(); }
    /// Adds the objects of a template, by default to the top of the scene.
    engine::SceneObject& Build(const engine::Json& description, engine::SceneObject* parent = nullptr);
    /// All of a frame but the drawing: input, update, layout and batching. Returns whether it would be drawn.
    bool RunFrame();

private:
    engine::TemporaryFolder m_profile;
    drive::Driver m_driver;
};

/// One blended picture over the whole view: the measure of what drawing costs.
engine::DrawList FullWindowLayer(const engine::Rect& view, engine::Vec2i pixelSize);

/// Gives the next frame, without its drawing, of a sweep of the list from end to end; false if it need not be drawn.
std::function<bool()> Sweeping(Workbench& bench, engine::ScrollView& list);

/// Runs the benchmark's loop on frames, without their drawing, that sweep a list from end to end. It fails if they
/// allocate once every row has been seen.
void MeasureScrolling(benchmark::State& state, Workbench& bench, engine::ScrollView& list);

/// Runs the benchmark's loop on drawing frames. Without `nextFrame` it draws the runtime's current frame whole, as
/// after a change of the window. With it, each frame is made by `nextFrame` outside the measure, and drawn as the game
/// draws it: only where it differs from the one before. Besides the time it reports "layers": the processor time of
/// all threads in multiples of that for one blended picture over the whole window, a figure that holds from one
/// software renderer to the next; and "drawn", the share of the window that was drawn, on average.
void MeasureDrawing(benchmark::State& state, engine::Runtime& runtime, const std::function<bool()>& nextFrame = {});

} // namespace bench
