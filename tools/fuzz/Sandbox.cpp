/*
 * Runs the application for the targets on a temporary profile folder. Before use, Prepare swaps in
 * file operations that skip syncing and loads the configuration. Time moves only as the clock is
 * advanced by hand, one step for each frame.
 */
#include "fuzz/Sandbox.h"

#include "engine/canvas/Canvas.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "puzzle/board/Board.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"

namespace fuzz {

using namespace engine;
namespace fs = std::filesystem;

namespace {

class UnsyncedOperations : public FileOperations {
    int Sync(int) override { return 0; }
};

void Prepare(Runtime&) {
    Provide<FileOperations>(std::make_shared<UnsyncedOperations>());
    foundation::Config::instance().Load();
}

} // namespace

// The folder is the first base, so it exists by the time its path is handed to the driver.
Sandbox::Sandbox() : Driver({.game = {.profileFolder = path(), .firstScene = ""}, .prepare = Prepare}) {}

void Sandbox::EmptyFolder() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(path()))
        fs::remove_all(entry);
}

void Sandbox::Hurry(double seconds) {
    // Rounds up: were the longest frame 0.25 s, 0.6 s would take 3 frames. Zero seconds take none.
    for (int frames = RoundToInt(std::ceil(seconds / Runtime::MAX_FRAME_TIME)); frames > 0; --frames) {
        clock().Advance(Runtime::MAX_FRAME_TIME);
        Step();
        runtime().canvas().UpdateDrawList();
    }
}

void Sandbox::DragPiecesHome(const puzzle::Level& level) {
    constexpr std::size_t MAX_DRAGS = 10;
    for (std::size_t i = 0; i < std::min(level.pieces().size(), MAX_DRAGS); ++i) {
        const puzzle::Piece& piece = *level.pieces()[i];
        if (piece.fake())
            continue;
        const Vec2 from = piece.object().worldPosition();
        Press(from);
        // Read again after the press, which may shift the piece: pressed at (2, 1) and lifted to
        // (2, 1.5), with its cell at (5, 4), it needs the pointer at (5, 3.5).
        MoveTo(from + level.board().GetCellPosition(piece.properties().board) - piece.object().worldPosition());
        Release();
    }
}

} // namespace fuzz
