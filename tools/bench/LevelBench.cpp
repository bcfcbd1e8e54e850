#include "bench/Allocations.h"
#include "bench/Frames.h"
#include "drive/GameState.h"
#include "engine/canvas/Canvas.h"
#include "engine/io/Archive.h"
#include "engine/io/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/online/AssetBundleManager.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"
#include "puzzle/worlds/LevelManager.h"
#include "ui/menus/ScreenManager.h"

#include <ctime>

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

/// For one sweep of a piece up across the board and back.
constexpr int SWEEP_FRAMES = 240;
/// Ends over the board, after the hint button has begun to glow: the glow builds its mesh when it is first seen.
constexpr int WARM_UP_FRAMES = 3 * SWEEP_FRAMES + SWEEP_FRAMES / 2;
constexpr int DECODE_RUNS = 20;

Archive OpenBundle(const WorldProperties& world) {
    const auto served = runtime().resources().folder().parent_path() / "site/lumbrix/live/bundles/android";
    return Archive::FromFile(world.embedded ? AssetBundleManager::GetEmbeddedBundlePath(world.bundle)
                                            : served / world.bundle);
}

/// The real game screen, showing the basic level whose pieces have the most cells.
class LargestLevel : public bench::Workbench {
public:
    LargestLevel() : Workbench("Prefabs/Scenes/Loader") {
        driver().WaitUntil([] { return !drive::ReadGameState().screen.empty(); });
        bool loaded = false;
        const auto [world, index] = FindLargest();
        LevelManager::instance().LoadLevel(GameMode::BASIC, world, index, [&] { loaded = true; });
        driver().WaitUntil([&] { return loaded; });
        ui::ScreenManager::instance().SetScreen("game");
        driver().Wait(1);
    }

    Level& level() { return *runtime().scene().FindFirst<Level>(); }

    /// Picks up the first piece, with a hint pulsing and the second piece on the board.
    void BeginDrag() {
        level().ShowHint(0);
        driver().DragPiece(1, level().pieces()[1]->properties().board);
        m_grip = level().pieces()[0]->object().worldPosition();
        driver().Press(m_grip);
        while (m_frame < WARM_UP_FRAMES)
            DragOn();
    }

    /// Whether the frame has to be drawn.
    bool DragOn() {
        const float angle = 2 * PI * static_cast<float>(++m_frame % SWEEP_FRAMES) / SWEEP_FRAMES;
        driver().MoveTo(Vec2(540, m_grip.y + 400) + Vec2(300 * std::sin(3 * angle), -400 * std::cos(angle)));
        return runtime().canvas().UpdateDrawList();
    }

private:
    static std::pair<std::string, int> FindLargest() {
        std::pair<std::string, int> largest;
        std::size_t mostCells = 0;
        for (const WorldProperties& world : LevelManager::instance().GetWorlds(GameMode::BASIC)) {
            const Archive bundle = OpenBundle(world);
            for (int index = 0; index < world.levelCount; ++index) {
                const Json level = ParseJson(bundle.Read(LevelProperties::GetFileName(index)));
                std::size_t cells = 0;
                for (const PieceProperties& piece : LevelProperties::Deserialize(level).pieces)
                    cells += piece.tileOffsets.size();
                if (cells > std::exchange(mostCells, std::max(cells, mostCells)))
                    largest = {world.id, index};
            }
        }
        return largest;
    }

    Vec2 m_grip;
    int m_frame = 0;
};

/// Must stay below 0.3 ms.
void DraggingPiece(benchmark::State& state) {
    LargestLevel game;
    game.BeginDrag();
    const bench::AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state) {
        if (!game.DragOn())
            return state.SkipWithError("the piece did not move");
    }
    allocations.RequireNone(state);
    state.counters["vertices"] = static_cast<double>(game.runtime().canvas().drawList().mesh.vertices.size());
}
BENCHMARK(DraggingPiece)->Unit(benchmark::kMicrosecond);

/// The frames of the drag, each drawn where it changed, as the game draws them. Must stay below 4 layers.
void DrawingDraggedPiece(benchmark::State& state) {
    LargestLevel game;
    game.BeginDrag();
    bench::MeasureDrawing(state, game.runtime(), [&] { return game.DragOn(); });
}
BENCHMARK(DrawingDraggedPiece)->Unit(benchmark::kMillisecond)->UseRealTime();

/// One frame of the drag drawn whole, as when the window has just changed.
void DrawingDraggedPieceWhole(benchmark::State& state) {
    LargestLevel game;
    game.BeginDrag();
    bench::MeasureDrawing(state, game.runtime());
}
BENCHMARK(DrawingDraggedPieceWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

/// From the request to the level's first draw list. "decodes" is the processor time in multiples of that for decoding
/// the level's picture, and must stay below 3.
void OpeningLevel(benchmark::State& state) {
    LargestLevel game;
    LevelManager& levels = LevelManager::instance();
    const Bytes picture = OpenBundle(*levels.world()).Read(levels.level()->image.path + ".bytes");
    const std::clock_t decodeStart = std::clock();
    for (int run = 0; run < DECODE_RUNS; ++run)
        benchmark::DoNotOptimize(DecodeImage(picture));
    const std::clock_t start = std::clock();
    const double decodeTicks = static_cast<double>(start - decodeStart) / DECODE_RUNS;

    for ([[maybe_unused]] const auto iteration : state) {
        levels.LoadLevel(levels.level()->index, [&] { game.level().Load(*levels.level(), {}); });
        game.RunFrame();
    }
    const double decodes = static_cast<double>(std::clock() - start) / decodeTicks;
    state.counters["decodes"] = benchmark::Counter(decodes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(OpeningLevel)->Unit(benchmark::kMillisecond);

} // namespace
