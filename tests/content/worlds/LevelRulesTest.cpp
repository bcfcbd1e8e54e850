/*
 * Tests the rules a level must meet, from single faults to whole levels cut on the game's own
 * board shapes. CheckLevel throws on a level that can't be played, Fairness judges whether the
 * picture tells a player where pieces belong, and CutLevel divides a board into pieces and reports
 * whether it managed to. A small board of three columns serves as the valid level that the tests
 * spoil or measure, and noise from a fixed seed serves as a picture with detail everywhere.
 */
#include "content/worlds/BoardGeometry.h"
#include "content/worlds/BoardShapes.h"
#include "content/worlds/Fairness.h"
#include "content/worlds/LevelCheck.h"
#include "content/worlds/LevelCutter.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

using namespace content;
using namespace engine;
using namespace puzzle;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// Three columns of two cells, each column a piece.
LevelProperties MakeColumns() {
    LevelProperties level;
    level.board = BoardProperties({3, 2});
    level.pieces.clear();
    for (int column = 0; column < 3; ++column) {
        level.board.SetCell({column, 0}, column);
        level.board.SetCell({column, 1}, column);
        // The pieces lie in the palette at x = 0, 2 and 4, with an empty column between
        // neighbours. Moving piece 1 to x = 1 is therefore enough to make it touch piece 0.
        level.pieces.push_back({.board = {column, 0}, .palette = {2 * column, 1}, .tileOffsets = {{0, 0}, {0, 1}}});
    }
    level.image = FramePicture(level.board);
    return level;
}

Bitmap MakePatchwork() {
    Random random(1);
    Bitmap picture(32, 32);
    for (Color32& pixel : picture.pixels)
        pixel = Color(random.Value(), random.Value(), random.Value()).ToColor32();
    return picture;
}

TEST(LevelCheck, NamesWhatMakesALevelUnplayable) {
    EXPECT_NO_THROW(CheckLevel(MakeColumns()));
    // Each fault is applied to a fresh level, so no fault hides another. An offset of y = 2 leaves
    // a gap after the tile at 0, while y = 0 puts both tiles on one cell; a fake piece covers no
    // cell of the board.
    const std::pair<const char*, void (*)(LevelProperties&)> faults[] = {
        {"piece 1 is not connected", [](auto& level) { level.pieces[1].tileOffsets[1].y = 2; }},
        {"piece 1 is not connected", [](auto& level) { level.pieces[1].tileOffsets[1].y = 0; }},
        {"piece 0 do not begin", [](auto& level) { level.pieces[0].tileOffsets.clear(); }},
        {"piece 2 is turned", [](auto& level) { level.pieces[2].rotation = 1; }},
        {"piece 0 does not cover", [](auto& level) { level.pieces[0].board.x = 1; }},
        {"no piece covers cell 2,0", [](auto& level) { level.pieces[2].fake = true; }},
        {"piece 0 is not inside", [](auto& level) { level.pieces[0].palette.y = 6; }},
        {"pieces 0 and 1 touch", [](auto& level) { level.pieces[1].palette.x = 1; }},
        {"picture does not cover cell 0,0", [](auto& level) { level.image.offset.x += 10; }},
    };
    for (const auto& [message, spoil] : faults) {
        LevelProperties level = MakeColumns();
        spoil(level);
        EXPECT_THAT([&] { CheckLevel(level); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Fairness, RefusesBlankPiecesAndTwins) {
    const LevelProperties level = MakeColumns();
    const auto left = level.board.GetCells(0);
    const auto right = level.board.GetCells(2);
    Bitmap picture = MakePatchwork();
    EXPECT_TRUE(Fairness(level, picture).IsFair({left, right}));
    EXPECT_FALSE(Fairness(level, picture).IsFair({{{2, 1}, {3, 1}}})) << "reaches off the board";

    // Every row takes the colour of its first pixel, so columns 0 and 2 now show the same stripes.
    // Listing the cells of one in reverse order must not hide that they are twins.
    for (int y = 0; y < picture.height; ++y)
        std::fill_n(&picture.at(0, y), picture.width, picture.at(0, y));
    EXPECT_FALSE(Fairness(level, picture).IsFair({left, {right[1], right[0]}})) << "the same stripes";
    EXPECT_TRUE(Fairness(level, picture).IsFair({left, {right[0]}, {right[1]}}));

    // Paints only the left half, in blues from 220 to 220 + 31 / 2 = 235. The right half keeps its
    // stripes, so the piece there stays fair.
    for (int y = 0; y < picture.height; ++y)
        std::fill_n(&picture.at(0, y), picture.width / 2, Color32{90, 170, static_cast<std::uint8_t>(220 + y / 2)});
    EXPECT_FALSE(Fairness(level, picture).IsFair({left})) << "a clear sky";
    EXPECT_TRUE(Fairness(level, picture).IsFair({right}));
}

TEST(Fairness, RefusesASmoothGradientButNotOneWithAnEdge) {
    // From dark to light down the whole piece: its colours spread wide, but nothing in it says where it belongs.
    const LevelProperties level = MakeColumns();
    const auto column = level.board.GetCells(1);
    Bitmap picture(256, 256);
    // With 256 rows the blue rises by exactly one step a row, from 0 to 255, and the cast to a
    // byte loses nothing.
    for (int y = 0; y < picture.height; ++y)
        std::fill_n(&picture.at(0, y), picture.width, Color32{40, 90, static_cast<std::uint8_t>(y), 255});
    const Fairness gradient(level, picture);
    EXPECT_TRUE(gradient.IsBlank(column));
    EXPECT_LT(gradient.EdgeShare(column), 0.001f);

    // A few thin lines across it, as a fence or a horizon, are enough.
    for (int y = 40; y < picture.height; y += 48)
        std::fill_n(&picture.at(0, y), picture.width, Color32{250, 250, 250, 255});
    // Measured by a new Fairness, since the one above was built from the picture before it had
    // lines.
    EXPECT_FALSE(Fairness(level, picture).IsBlank(column));
}

TEST(LevelCutter, MeetsEveryChallengeOnTheGamesShapes) {
    const BoardShapes shapes(support::SourceFolder() / "content/boards.json");
    const Bitmap picture = MakePatchwork();
    std::vector<BoardProperties> used;
    Random random(1);
    for (int round = 0; round < 18; ++round) {
        // Two rounds for each piece count from 2 to 10, the second with a decoy: round 17 asks for
        // 2 + 8 = 10 pieces and a decoy, 11 in all.
        const Challenge challenge{.pieceCount = 2 + round / 2, .decoy = round % 2 == 1};
        LevelProperties level;
        // Pick sees the boards of the earlier rounds, as its result is appended only afterwards;
        // the count below checks that it repeated none.
        level.board = used.emplace_back(shapes.Pick(challenge.cellCount(), used, random));
        level.image = FramePicture(level.board);
        ASSERT_TRUE(CutLevel(level, challenge, picture, random)) << round;
        EXPECT_NO_THROW(CheckLevel(level));
        EXPECT_EQ(std::ssize(level.pieces), challenge.pieceCount + challenge.decoy);
        EXPECT_EQ(std::ranges::count(used, used.back()), 1);

        const Rect safe = FindSafeArea(level.board, level.image);
        EXPECT_GT(std::min(safe.width(), safe.height()), 0.3f);
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
            // The safe area is in shares of the picture, whose centre lies at the offset, hence
            // the 0.5. Corners are moved inwards to 0.001 and 0.999 of the area, so that none
            // falls on the border of a neighbouring cell.
            const Vec2 point = level.image.offset + (safe.PointAt(0.001f + 0.998f * corner) - 0.5f) * level.image.size;
            EXPECT_TRUE(level.board.IsPlayable(GetCellAt(point, level.board.size()))) << round;
        }
    }
}

TEST(LevelCutter, GivesUpOnAPlainPicture) {
    LevelProperties level = MakeColumns();
    Random random(1);
    EXPECT_FALSE(CutLevel(level, {}, Bitmap(8, 8, WHITE), random));
    // A failed cut must leave the level as it was.
    EXPECT_EQ(level, MakeColumns());
}

} // namespace
