/*
 * Plays the first level twice: in a game inside the test to learn where the pointer has to go,
 * then in the built program on a virtual display, moved by mouse commands. Rehearse hands over its
 * findings as a Route in window pixels, and the test reads the colour of single pixels to tell
 * which button is showing. Last, a game inside the test opens the profile folder that the program
 * wrote, to see that the consent and the win were saved.
 */
#include "engine/scene/Scene.h"
#include "puzzle/board/Board.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"
#include "support/Folders.h"
#include "support/Playing.h"
#include "support/outside/Eventually.h"
#include "support/outside/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace engine;
using namespace support;

namespace {

/// In a window of 360 x 640, from its top left corner.
Vec2i ToPixel(Vec2 point) {
    // Here y grows upwards and in the window downwards, hence the flip; three units make a pixel,
    // as 1920 / 3 = 640. So (540, 1620) becomes (180, 100).
    return Vec2(point.x, 1920 - point.y) / 3.0f;
}

/// Where the pointer has to go to play the first level.
struct Route {
    Vec2i accept;
    std::vector<std::pair<Vec2i, Vec2i>> drags;
    Vec2i next;
};

/// Found by playing it without a window.
Route Rehearse() {
    TestGame game({.consentGranted = false});
    // The point lies 6% in from the left edge and halfway up, since the test later judges the
    // button by the colour of this one pixel, which lettering would spoil.
    const auto besideLabel = [&](std::string_view button) {
        game.WaitUntil([&] { return game.CanTap(button); }, button);
        game.Wait(1);
        return ToPixel(game.Get(button).worldRect().PointAt({0.06f, 0.5f}));
    };
    Route route;
    route.accept = besideLabel("ButtonAccept");
    game.Tap("ButtonAccept");
    WaitForPlay(game);
    const puzzle::Level& level = *game.runtime().scene().FindFirst<puzzle::Level>();
    for (const auto& piece : level.pieces()) {
        const Vec2 from = piece->object().worldPosition();
        game.Press(from);
        // The piece's position is read after the press, which may have shifted it against the
        // pointer. Pressed at (100, 100) and lifted to (100, 150), a piece for the cell at (400,
        // 900) needs the pointer at (400, 850).
        const Vec2 to =
            from + level.board().GetCellPosition(piece->properties().board) - piece->object().worldPosition();
        game.MoveTo(to);
        game.Release();
        route.drags.emplace_back(ToPixel(from), ToPixel(to));
    }
    route.next = besideLabel("ButtonNext");
    return route;
}

} // namespace

TEST(RealWindow, TheFirstLevelIsWonWithTheMouse) {
    const Route route = Rehearse();
    const TemporaryFolder profileFolder;
    const VirtualDisplay display;
    Process game({"env", "ALSOFT_DRIVERS=null", "LC_ALL=C", BuildFolder() / "lumbrix", "--window", "360x640",
                  "--profile-dir", profileFolder.path()});
    const std::string window = display.FindWindow("Lumbrix");
    const auto moveTo = [&](Vec2i pixel) {
        return fmt::format("mousemove --window {} {} {}", window, pixel.x, pixel.y);
    };
    // Green has to lead both other channels by more than 50: (60, 180, 70) passes, the pale (200,
    // 220, 200) does not.
    const auto showsGreenButton = [&](Vec2i pixel) {
        const Color32 color = display.Capture(window).at(pixel.x, pixel.y);
        return color.g > color.r + 50 && color.g > color.b + 50;
    };

    ASSERT_TRUE(Eventually([&] { return showsGreenButton(route.accept); })) << game.errors();
    display.Do(moveTo(route.accept) + " click 1");
    ASSERT_TRUE(Eventually([&] { return !showsGreenButton(route.accept); })) << game.errors();
    // A drag that comes before the screen has faded in is lost, and one from an empty slot does nothing.
    ASSERT_TRUE(Eventually([&] {
        // Each pass tries every drag again, as earlier ones may have been lost. A win by the last
        // drag is noticed at the start of the next pass.
        for (const auto& [from, to] : route.drags) {
            if (showsGreenButton(route.next))
                return true;
            display.Do(fmt::format("{} mousedown 1 sleep 0.1 {} sleep 0.05 {} sleep 0.1 mouseup 1", moveTo(from),
                                   moveTo((from + to) / 2), moveTo(to)));
        }
        return false;
    })) << game.errors();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.errors();

    // Nothing is loaded yet, so the folder can still be swapped before Restart reads the profile.
    TestGame reopened({.load = false});
    reopened.options().game.profileFolder = profileFolder.path();
    reopened.Restart();
    EXPECT_TRUE(reopened.profile().player().consentGranted);
    EXPECT_EQ(reopened.state().stars, 1);
}
