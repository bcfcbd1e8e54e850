/*
 * Measures the canvas with a long list, a changing label and single layers over the window. The
 * list is built once, outside the measured loops, and then scrolled, left at rest or drawn.
 * Scrolling, resting and the label leave out the drawing; the other benchmarks measure only that.
 */
#include "bench/Allocations.h"
#include "bench/Frames.h"
#include "engine/controls/ScrollView.h"
#include "engine/text/Text.h"

using namespace engine;

namespace {

constexpr int ROWS = 100;
constexpr int OBJECTS_PER_ROW = 20;

/// A row is a sliced button with sprites and labels on it.
ScrollView& BuildList(bench::Workbench& bench) {
    SceneObject& list =
        bench.Build(ParseJson(R"({"anchor": "stretch", "RectMask": {}, "ScrollView": {"content": "Rows"},
        "children": [{"name": "Rows", "anchor": "stretch-top", "VerticalLayout": {"fit": true, "spacing": 20}}]})"));
    for (int index = 0; index < ROWS; ++index) {
        Json row = ParseJson(R"({"size": [1000, 220], "Image": {"sprite": "CardBlue"}, "Button": {}})");
        // Starts at 1 because the row itself is the first of its 20 objects. Of the 19 parts,
        // those at 4, 8, 12 and 16 are labels and the other 15 are sprites.
        for (int i = 1; i < OBJECTS_PER_ROW; ++i) {
            // Five columns, 190 apart, in four lines, 50 apart, around the row's centre. Part 7
            // lands at 2 * 190 - 380 = 0 and 1 * 50 - 75 = -25.
            Json part = {{"position", {i % 5 * 190 - 380, i / 5 * 50 - 75}}};
            if (i % 4 == 0)
                part["Text"] = {{"text", fmt::format("World {}", index)}, {"size", 36}, {"shadowColor", "#0008"}};
            else
                part.update({{"size", 48}, {"Image", {{"sprite", "Star"}}}});
            row["children"].push_back(part);
        }
        bench.Build(row, &list.Get("Rows"));
    }
    // Settles the new objects, so that the first measured frame does not pay for them.
    bench.RunFrame();
    return list.Require<ScrollView>();
}

/// Must stay below 0.5 ms.
void ScrollingList(benchmark::State& state) {
    bench::Workbench bench;
    bench::MeasureScrolling(state, bench, BuildList(bench));
}
BENCHMARK(ScrollingList)->Unit(benchmark::kMicrosecond);

void RestingList(benchmark::State& state) {
    bench::Workbench bench;
    BuildList(bench);
    // Created after the list, whose own allocations must not count.
    const bench::AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state) {
        if (bench.RunFrame())
            return state.SkipWithError("a frame in which nothing changed was drawn");
    }
    allocations.RequireNone(state);
}
BENCHMARK(RestingList)->Unit(benchmark::kMicrosecond);

void ChangingLabel(benchmark::State& state) {
    bench::Workbench bench;
    Text& label = bench.Build(ParseJson(R"({"size": [300, 120], "Text": {"size": 80, "minSize": 20, "wrap": true}})"))
                      .Require<Text>();
    int coins = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // The number differs in each iteration, so the text is never the one already set.
        label.SetText(fmt::format("You have won <b>{}</b> coins today", ++coins));
        bench.RunFrame();
    }
}
BENCHMARK(ChangingLabel)->Unit(benchmark::kMicrosecond);

void DrawingList(benchmark::State& state) {
    bench::Workbench bench;
    BuildList(bench);
    bench::MeasureDrawing(state, bench.runtime());
}
// Processor time of the whole process is measured, because the drawing may be spread over several
// threads.
BENCHMARK(DrawingList)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void DrawingLayer(benchmark::State& state, std::string_view keys) {
    bench::Workbench bench;
    // The outer braces are escaped for the format, so the keys end up inside one JSON object.
    bench.Build(ParseJson(fmt::format(R"({{{}}})", keys)));
    bench::MeasureDrawing(state, bench.runtime());
}
BENCHMARK_CAPTURE(DrawingLayer, Backdrop, R"("template": "Prefabs/UI/Backdrop")")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(DrawingLayer, Dimmer, R"("anchor": "stretch", "Image": {"color": "#000a"})")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

} // namespace
