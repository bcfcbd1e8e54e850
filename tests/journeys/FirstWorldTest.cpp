/*
 * Takes one new player through consent, the hand tutorial, five levels with hints and coin
 * rewards, a wrongly filled board and a restart. The fixture's helpers act on the same game, so
 * they depend on the order in which the test calls them, and the expected coins add up from stage
 * to stage. The wrong filling comes from a backtracking search over the level data, whose moves
 * are then dragged on the real board.
 */
#include "engine/scene/Scene.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"
#include "puzzle/worlds/LevelManager.h"
#include "support/Playing.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace puzzle;
using namespace support;

namespace {

// A piece, as an index into the level's pieces, and the board cell it is put at.
struct Move {
    int piece;
    Vec2i cell;
};

/// Extends `moves` until they cover the free cells in some other way than the solution does.
bool FindWrongFilling(const LevelProperties& level, const std::vector<Vec2i>& freeCells, std::vector<Move>& moves) {
    // The board is full here. The filling is wrong if it uses a fake piece or has any piece away
    // from its own place; the solution itself gives false, and the search goes on.
    if (freeCells.empty()) {
        return std::ranges::any_of(moves, [&](const Move& move) {
            return level.pieces[move.piece].fake || level.pieces[move.piece].board != move.cell;
        });
    }
    for (int piece = 0; piece < std::ssize(level.pieces); ++piece) {
        // Each piece can be placed only once.
        if (std::ranges::count(moves, piece, &Move::piece) > 0)
            continue;
        for (const Vec2i& cell : freeCells) {
            const std::vector<Vec2i> covered = level.pieces[piece].GetCellsAt(cell);
            std::vector<Vec2i> rest = freeCells;
            const auto taken = std::erase_if(rest, [&](Vec2i free) { return std::ranges::count(covered, free) > 0; });
            // The whole piece must lie on free cells: one of 3 cells that meets only 2 free ones
            // is skipped. It must also cover the first free cell, which some piece has to cover in
            // the end, so the same filling is not tried again in another order.
            if (taken != covered.size() || std::ranges::count(covered, freeCells.front()) == 0)
                continue;
            moves.push_back({piece, cell});
            if (FindWrongFilling(level, rest, moves))
                return true;
            // Undone only after a dead end; on success the moves stay in the vector as the answer.
            moves.pop_back();
        }
    }
    return false;
}

/// The packed configuration but for a shorter coin bar, so that five levels bring two rewards.
class FirstWorld : public testing::Test {
protected:
    // Looked up afresh on each call, as the test moves through several levels. There must be a
    // level in the scene.
    Level& level() { return *game.runtime().scene().FindFirst<Level>(); }
    Piece& piece(int index) { return *level().pieces().at(index); }
    int coins() { return game.state().coins; }
    int PiecesInPalette() { return std::ranges::count(level().pieces(), Piece::State::PALETTE, &Piece::state); }

    // The index counts from 0, so it is also the number of levels won before, which the star
    // display has to show.
    void GoOnTo(int index) {
        TapWhenReady(game, "ButtonNext");
        WaitForPlay(game);
        ASSERT_EQ(game.state().level, index);
        EXPECT_EQ(game.TextOf("StarContainer"), std::to_string(index));
        EXPECT_EQ(game.TextOf("CoinContainer"), std::to_string(coins()));
    }

    void AcceptAndFollowTheHand() {
        TapWhenReady(game, "ButtonAccept");
        WaitForPlay(game);
        ASSERT_EQ(game.state().world, "gettingStarted");
        for (const int index : {0, 1}) {
            const auto handIsAt = [&](Vec2 point) {
                return glm::distance(game.Get("HandAnimation").worldPosition(), point) < 1;
            };
            // The hand travels between the piece and its place, so both ends are awaited in turn
            // before the piece is dragged. Dragging the two pieces wins the level.
            game.WaitUntil([&] { return handIsAt(piece(index).object().worldPosition()); }, "the hand on the piece");
            game.WaitUntil([&] { return handIsAt(level().GetBoardPosition(index)); }, "the hand on the board");
            game.DragPiece(index, piece(index).properties().board);
        }
    }

    void DropAPieceBesideTheBoard() {
        const Vec2 home = piece(0).object().worldPosition();
        game.Drag(home, {home.x, 20});
        // Checked straight after the drop, while the piece is still on its way back; a second
        // later it must be home.
        EXPECT_EQ(piece(0).state(), Piece::State::MOVING_TO_PALETTE);
        game.Wait(1);
        EXPECT_LT(glm::distance(piece(0).object().worldPosition(), home), 1);
    }

    /// No level of the first world can be filled wrongly, so this opens the first one that can.
    std::vector<Move> OpenALevelWithAWrongFilling() {
        LevelManager& levels = LevelManager::instance();
        for (const WorldProperties& world : levels.worlds()) {
            // A world that is not embedded ends this loop at once, before any of its levels is
            // loaded.
            for (int index = 0; world.embedded && index < world.levelCount; ++index) {
                const LevelProperties& record = *levels.LoadLevel(levels.mode(), world.id, index);
                if (std::vector<Move> moves; FindWrongFilling(record, record.board.GetCells(), moves)) {
                    OpenLevel(game, levels.mode(), world.id, index);
                    return moves;
                }
            }
        }
        return {};
    }

    void FillABoardWronglyAndReset() {
        const std::vector<Move> moves = OpenALevelWithAWrongFilling();
        ASSERT_FALSE(moves.empty());
        for (const Move& move : moves) {
            // Looked for before each drop, so even the last piece must still find no warning; only
            // the full board may bring it.
            EXPECT_FALSE(game.Find("IncorrectSolutionWarning"));
            game.DragPiece(move.piece, move.cell);
        }
        game.Wait(0.5);
        EXPECT_TRUE(game.Find("IncorrectSolutionWarning"));
        // A wrong filling brings no star beyond the five already won.
        EXPECT_EQ(game.state().stars, 5);

        game.Tap("ButtonReset");
        game.Wait(1);
        EXPECT_FALSE(game.Find("IncorrectSolutionWarning"));
        EXPECT_EQ(PiecesInPalette(), std::ssize(level().pieces()));
    }

    // With an interval of 2 the coin reward comes after the second and the fourth win. Consent is
    // withheld so that the game starts by asking for it.
    TestGame game{{.config = {{"game.coinReward.interval", 2}}, .consentGranted = false}};
};

} // namespace

TEST_F(FirstWorld, ANewPlayerIsTaughtPlaysFiveLevelsAndKeepsItAll) {
    AcceptAndFollowTheHand();
    GoOnTo(1);
    EXPECT_FALSE(game.Find("HandAnimation"));

    DropAPieceBesideTheBoard();
    game.Solve();
    TapWhenReady(game, "ButtonCoinMultiplyCancel");
    GoOnTo(2);
    // The 50 is the reward as it stands, since the doubling was declined.
    EXPECT_EQ(coins(), 300 + 50);

    // The hint tutorial lets nothing else be touched, and its hint is free.
    EXPECT_FALSE(game.CanTap("ButtonBack"));
    TapWhenReady(game, "ButtonHint");
    EXPECT_EQ(coins(), 350);
    TapWhenReady(game, "ButtonHint");
    // The first hint left the 350 coins alone; the second costs 25, and the next is priced at 40.
    EXPECT_EQ(game.TextOf("CoinContainer"), "325");
    EXPECT_TRUE(game.TextOf("HintPrice").ends_with(">40"));
    game.Solve();
    GoOnTo(3);

    game.Solve();
    TapWhenReady(game, "ButtonCoinMultiplyConfirm");
    WatchVideo(game);
    game.WaitUntil([&] { return game.TextOf("CoinRewardValueText") == "100"; }, "the doubled value");
    GoOnTo(4);
    // Watching the video has turned the reward of 50 into 100.
    EXPECT_EQ(coins(), 325 + 100);

    EXPECT_TRUE(game.Find("HandAnimation"));
    game.Solve();
    TapWhenReady(game, "ButtonNext");
    game.WaitForScreen("worldSelection");
    TapWhenReady(game, "ButtonCoinMultiplyCancel");
    // The fifth win completes the world, so its 100 coins are collected on the world selection
    // screen instead of in the level.
    EXPECT_EQ(coins(), 425 + 100);
    game.Wait(3);

    FillABoardWronglyAndReset();

    game.Restart();
    game.WaitForScreen("worldSelection");
    // After a restart these values have to come from the saved profile. The free hint counts among
    // the two used.
    EXPECT_EQ(game.state().stars, 5);
    EXPECT_EQ(coins(), 525);
    EXPECT_EQ(game.profile().player().hintsUsed, 2);
    EXPECT_EQ(game.profile().progress().GetWorld(foundation::GameMode::BASIC, "gettingStarted").status,
              foundation::ProfileProgress::Status::COMPLETED);
}
