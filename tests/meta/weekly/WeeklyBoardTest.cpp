/*
 * Checks the weekly board in a running game, both by its pixels and by the state of its seven
 * regions. The regions are read as a string with one character a day, Monday first: R is revealed,
 * A active, p covered, ~ in transition, C joined into the finished picture, and a dot is a day
 * still to come. Animations advance only as the game waits or steps, so the order of calls and
 * waits decides which state is seen.
 */
#include "puzzle/records/WeeklyBoard.h"

#include "engine/canvas/RawImage.h"
#include "meta/weekly/WeeklyPuzzleManager.h"
#include "meta/weekly/WeeklyPuzzlePieceVisual.h"
#include "support/WeeklyGame.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace meta {
namespace {

using namespace engine;
using namespace puzzle;
using support::WeeklyGame;

/// The largest difference in any channel between two frames, within a rectangle of the canvas.
int LargestDifference(const Bitmap& a, const Bitmap& b, const Rect& area) {
    // The canvas is 1080 units wide, whatever the size of the capture. Both frames must have the
    // same size, because the scale is taken from the first alone.
    const float pixelsPerUnit = static_cast<float>(a.width) / 1080;
    const Vec2i first(area.min * pixelsPerUnit);
    const Vec2i last(area.max * pixelsPerUnit);
    int largest = 0;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // Canvas y grows upwards while bitmap rows count from the top, hence the flipped row.
            const Color32 p = a.at(x, a.height - 1 - y);
            const Color32 q = b.at(x, b.height - 1 - y);
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return largest;
}

TEST(WeeklyBoard, TheSevenRegionsJoinIntoThePictureWithoutOffsetOrSeam) {
    WeeklyGame game("2027-01-03T12:00:00", {{"2026-W53", 7}});
    game.OpenWeekly();
    const Bitmap beveled = game.Capture();
    game.board().AnimateCompletion();
    game.Wait(1);
    ASSERT_EQ(game.regions(), "CCCCCCC");
    const Bitmap joined = game.Capture();

    // The same picture in one piece: a square that overhangs the board's width by a unit on each side.
    SceneObject& whole = game.board().object().CreateChild("WholePicture");
    whole.SetSize(Vec2(HexGrid::GetGridPixelDimensions(WeeklyBoard::SIZE).x + 2));
    whole.SetLocalPosition({0, -HexGrid::HALF_ROW});
    whole.AddComponent<RawImage>().SetMaterial(game.board().imageMaterial());
    game.Step();
    const Bitmap reference = game.Capture();

    // The rectangle is given in the board's own units, around the centre of the reference picture,
    // and is converted because LargestDifference expects canvas units.
    const Rect inside =
        game.board().object().localToWorld().Apply(Rect::FromCenter(whole.localPosition(), {1190, 1080}));
    EXPECT_LE(LargestDifference(joined, reference, inside), 3);
    // The control: regions with their bevels must differ clearly, or the small difference above
    // would prove nothing.
    EXPECT_GT(LargestDifference(beveled, reference, inside), 30);
}

TEST(WeeklyBoard, RevealsARegionAndThenActivatesTheNext) {
    WeeklyGame game("2027-01-07T12:00:00", {{"2027-W01", 1}});
    game.OpenWeekly();
    // Thursday with one level done: Tuesday is active, Wednesday and Thursday are covered, and the
    // last three days are still to come.
    EXPECT_EQ(game.regions(), "RApp...");

    game.board().AnimateReveal(1, true, 0.5f);
    game.Wait(1.45);
    EXPECT_TRUE(game.board().animating());
    game.Wait(0.15);
    EXPECT_FALSE(game.board().animating());
    // At 1.6 seconds the reveal counts as over although the next region is still changing; it
    // settles by 1.95 seconds.
    EXPECT_EQ(game.regions(), "RR~p...");
    game.Wait(0.35);
    EXPECT_EQ(game.regions(), "RRAp...");

    // A covered day shows its number; a revealed one and one still to come show none.
    const auto numbers = [&] {
        std::string shown;
        for (int day = 0; day < WeeklyBoard::LEVELS_PER_WEEK; ++day)
            shown += game.Find(fmt::format("WeeklyPuzzlePieceVisual{}/Text", day)) ? '#' : '.';
        return shown;
    };
    EXPECT_EQ(numbers(), "..##...");
    EXPECT_EQ(game.TextOf("WeeklyPuzzlePieceVisual2/Text"), "3");

    game.board().AnimateReveal(2, true, 0.5f);
    game.board().AnimateReveal(6, true, 0);
    // Regions run from 0 to 6, so 7 must change nothing, and revealing 6 has no successor to
    // activate. Skipping then finishes the reveal of 2 and activates 3.
    game.board().AnimateReveal(7, true, 0);
    game.board().SkipAnimation();
    EXPECT_EQ(game.regions(), "RRRA..R");
    EXPECT_EQ(numbers(), "...#...");
}

TEST(WeeklyBoard, RebuildsOnlyWhenForcedAndNumbersItsRegionsForTheEditor) {
    WeeklyGame game("2027-01-04T12:00:00");
    game.OpenWeekly();
    const WorldProperties* world = WeeklyPuzzleManager::instance().GetCurrentPuzzle();
    // A Ref can be tested after its object is destroyed, which is how the case tells a rebuilt
    // board from a kept one.
    const Ref<WeeklyPuzzlePieceVisual> monday = game.board().GetPiece(0);
    game.board().Load(world);
    game.board().Load(nullptr, false, true);
    game.Step();
    EXPECT_TRUE(monday);

    // Only the second argument forces a rebuild for the same world. Sunday, still to come on this
    // Monday, then shows its number too.
    game.board().Load(world, true, true);
    game.Step();
    EXPECT_FALSE(monday);
    EXPECT_EQ(game.TextOf("WeeklyPuzzlePieceVisual6/Text"), "7");
    EXPECT_TRUE(game.Find("WeeklyPuzzlePieceVisual6/Piece"));
}

} // namespace
} // namespace meta
