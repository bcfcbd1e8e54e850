/*
 * Opens one award popup over another and checks that closing the upper one brings back the lower
 * with the title and amount it was opened with.
 */
#include "ui/popups/CoinsAwardedPopup.h"

#include "support/TestGame.h"

#include <gmock/gmock.h>

using namespace ui;
using Context = CoinsAwardedPopup::Context;
using testing::EndsWith;

TEST(CoinsAwardedPopup, StillShowsItsOwnAwardAfterBeingCovered) {
    support::TestGame game;
    const int coins = game.state().coins;
    std::optional<bool> canceled;
    CoinsAwardedPopup::Open(25, Context::VIP_BONUS, [&](bool wasCanceled, const Params&) { canceled = wasCanceled; });
    CoinsAwardedPopup::Open(700, Context::OFFER_WALL);
    EXPECT_THAT(game.TextOf("coinsAwarded/CaptionText"), EndsWith(">700"));

    game.Tap("ButtonConfirm");
    game.WaitForPopup("coinsAwarded");
    EXPECT_EQ(game.TextOf("coinsAwarded/TitleText"), "Daily VIP bonus");
    EXPECT_THAT(game.TextOf("coinsAwarded/CaptionText"), EndsWith(">25"));
    game.Key("Escape");
    // Escape counts as confirming here, and neither popup adds coins: they only show an award.
    EXPECT_EQ(canceled, false);
    EXPECT_EQ(game.state().coins, coins);
}
