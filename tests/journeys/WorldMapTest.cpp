/*
 * Plays through the world map: finishing a world, unlocking others with stars or coins, buying a
 * sale pack and downloading a world. Each test builds its own MapGame, often from a profile that
 * stands one win or one coin short of the event, so that a single action sets it off. Results are
 * read from labels, popups, events and the profile, and several tests restart the game to see what
 * was kept. The download tests point the shared deployment at a CannedServer to decide how the
 * transfer goes.
 */
#include "meta/sale/WorldPackSaleManager.h"
#include "platform/Deployment.h"
#include "support/HostileInputs.h"
#include "support/LogWatch.h"
#include "support/MapGame.h"
#include "support/outside/CannedServer.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace foundation;
using support::CannedServer;
using support::MapGame;
using support::SetProgress;
using testing::EndsWith;
using testing::HasSubstr;
using Status = ProfileProgress::Status;

/// The first of the map that is not packed with the application.
constexpr std::string_view DOWNLOADED_WORLD = "jungle";

// Asks the profile and not the tile, so the answer does not depend on what the map has got round
// to showing.
Status StatusOf(const MapGame& game, std::string_view worldID) {
    return game.profile().progress().GetWorld(GameMode::BASIC, worldID).status;
}

// Expects the store to be open or on its way, and leaves it closed. The row is worth 500 coins, as
// the callers' sums show: 249 becomes 749, and 350 becomes 850.
void BuyCoinsInStore(MapGame& game) {
    game.Answer("store", "RowCoins1/ButtonBuy");
    game.Wait(0.3);
    game.Tap("ButtonSandboxBuy");
    game.Answer("purchaseFeedback", "ButtonConfirm");
    // The store may already be gone after the purchase, so it is closed only if it is still the
    // popup on show.
    if (game.state().popup == "store")
        game.Answer("store", "ButtonClose");
}

// Four of the five levels are done, so one win completes the world. The next world is locked
// explicitly, so that its opening is a result of the test.
void BeforeLastLevelOfFirstWorld(Profile& profile) {
    SetProgress(profile, "gettingStarted", Status::UNLOCKED, 4);
    SetProgress(profile, "pets1", Status::LOCKED);
    profile.player().SetStars(4);
}

TEST(WorldMapJourney, FinishingAWorldBringsItsGiftAndTheHandLeadsToTheNext) {
    MapGame game({.profile = BeforeLastLevelOfFirstWorld, .config = {{"worldCompleteReward.coinReward", 70}}});
    EXPECT_EQ(game.TextOf("gettingStarted/ProgressText"), "4/5");
    game.Tap("gettingStarted");
    WinLevel(game);

    game.WaitForScreen("worldSelection");
    const int coins = game.state().coins;
    // The map comes up with the old count and then animates to the new one, hence 4/5 here and 5/5
    // a second later.
    EXPECT_EQ(game.TextOf("gettingStarted/ProgressText"), "4/5");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("gettingStarted/ProgressText"), "5/5");
    game.TakeGift();
    // The 70 is the coinReward configured above, so this also shows that the setting is obeyed.
    EXPECT_EQ(game.state().coins, coins + 70);
    EXPECT_EQ(game.TextOf("gettingStarted/ProgressText"), "Complete");

    game.WaitUntil([&] { return game.HandPointsAt("pets1"); }, "the hand");
    game.Tap("pets1");
    game.WaitForScreen("game");
    EXPECT_EQ(game.state().world, "pets1");
    EXPECT_EQ(game.state().level, 0);

    WinLevel(game);
    game.WaitForIdleMap();
    EXPECT_EQ(game.state().popup, "") << "a world that has been played is no news";
    EXPECT_EQ(game.TextOf("ElementContainer/pets1/ProgressText"), "1/25");
    // The completed world no longer reacts to the player, and the world now being played has a
    // greater y than landmarks1, which is still to come.
    EXPECT_FALSE(game.IsInteractable("gettingStarted"));
    EXPECT_GT(game.Get("pets1").worldPosition().y, game.Get("landmarks1").worldPosition().y);
}

TEST(WorldMapJourney, StarsUnlockAWorldWhichIsAnnouncedAndFocused) {
    // The world asks for 15 stars, so the star from a single win is enough.
    MapGame game({.profile = [](Profile& profile) { profile.player().SetStars(14); }});
    // Only the end is compared, because the label carries markup in front of the number.
    EXPECT_THAT(game.TextOf("landmarks1/ProgressText"), EndsWith(">15"));
    game.Tap("pets1");
    WinLevel(game);

    game.WaitForPopup("worldUnlocked");
    EXPECT_THAT(game.TextOf("Body"), HasSubstr(game.TextOf("landmarks1/Name")));
    game.Tap("ButtonPlay");
    game.WaitForIdleMap();
    EXPECT_TRUE(game.Find("landmarks1/Glow"));
    EXPECT_FALSE(game.Find("pets1/Glow"));

    // The focus has to be stored with the game, since the glow must still be on the new world
    // after the restart.
    game.Restart();
    EXPECT_TRUE(game.Find("landmarks1/Glow"));
    game.Tap("landmarks1");
    game.WaitForScreen("game");
    EXPECT_EQ(game.state().world, "landmarks1");
}

TEST(WorldMapJourney, CoinsUnlockAWorldAfterAVisitToTheStore) {
    // One coin short of the price of 250, so the first attempt to unlock must fail.
    MapGame game({.profile = [](Profile& profile) { profile.player().SetCoins(249); }});
    EXPECT_THAT(game.TextOf("wildlife1/PriceText"), EndsWith(">250"));
    game.Tap("wildlife1");
    game.WaitForPopup("worldLocked");
    EXPECT_THAT(game.TextOf("Body"), HasSubstr(">104<"));
    game.Tap("ButtonUnlockNow");
    // With too few coins the button leads to the store, and until something is bought neither
    // balance nor status may change.
    EXPECT_EQ(game.state().coins, 249);
    EXPECT_EQ(StatusOf(game, "wildlife1"), Status::LOCKED);

    BuyCoinsInStore(game);
    // Closing the store brings the question back, so the player can go on without tapping the
    // world again.
    game.WaitForPopup("worldLocked");
    EXPECT_EQ(game.TextOf("CoinContainer/CounterText"), "749");
    game.Tap("ButtonUnlockNow");
    // The last transaction is the unlocking; buying the coins may have left one of its own before
    // it.
    EXPECT_EQ(game.Events("transaction").back()["spent"], "250 currency coins");
    EXPECT_EQ(game.Events("transaction").back()["received"], "1 worldUnlocked wildlife1");
    game.Answer("worldUnlocked", "ButtonPlay");
    game.WaitForIdleMap();
    EXPECT_EQ(game.TextOf("wildlife1/ProgressText"), "0/25");
    // The map has scrolled to the new world: its top edge lies 250 below that of the viewport,
    // give or take 1.
    EXPECT_NEAR(game.Get("Viewport").worldRect().max.y - game.Get("wildlife1").worldRect().max.y, 250, 1);

    game.Restart();
    // 249 + 500 - 250 = 499.
    EXPECT_EQ(game.state().coins, 499);
    EXPECT_EQ(StatusOf(game, "wildlife1"), Status::UNLOCKED);
}

TEST(WorldMapJourney, OneSaleIsBoughtAndTheNextExpires) {
    MapGame game({.profile = [](Profile& profile) { profile.player().SetCoins(350); },
                  .config = {{"worldPackSale.enabled", true},
                             {"worldPackSale.unlockStarThreshold", 0},
                             {"worldPackSale.maximumPrice", 850},
                             {"worldPackSale.duration", 30},
                             {"worldPackSale.interval", 48}}});
    // Both are read while the sale is on, because the checks after the purchase still need them
    // when the offer is gone.
    const auto pack = meta::WorldPackSaleManager::instance().worlds().value();
    const int price = meta::WorldPackSaleManager::instance().discountedPrice();
    EXPECT_EQ(game.Get("WorldPackSale").siblingIndex(), game.Get("pets1").siblingIndex() + 1);
    // The duration of 30 counts hours: moments after the start the timer shows 29:59 and some
    // seconds.
    EXPECT_THAT(game.TextOf("WorldPackSale/TimerText"), testing::StartsWith("29:59:"));

    game.Tap("WorldPackSale");
    // This first attempt ends in the store, as 350 coins are too few. With 500 more the balance is
    // 850, the configured maximum price, so the second attempt can pay whatever the pack costs.
    game.Answer("worldPackSaleConfirmation", "ButtonPurchase");
    BuyCoinsInStore(game);
    game.Answer("worldPackSaleConfirmation", "ButtonPurchase");
    game.Answer("worldPackSaleFeedback", "ButtonConfirm");
    EXPECT_EQ(game.state().coins, 850 - price);
    EXPECT_FALSE(game.Find("WorldPackSale"));
    for (const auto* world : pack)
        EXPECT_EQ(game.TextOf(world->id + "/ProgressText"), "0/25");

    game.SetTime("2027-01-06T09:01:00");
    game.Restart();
    // Plenty of coins, so that nothing but the expiry stands in the way of the purchase.
    game.profile().player().SetCoins(5000);
    game.Tap("WorldPackSale");
    game.WaitForPopup("worldPackSaleConfirmation");
    // This is 30 hours and a minute after the restart, so the offer runs out while its
    // confirmation is open. The popup and the tile must both go, and no coins may be spent.
    game.SetTime("2027-01-07T15:02:00");
    game.Step(2);
    EXPECT_EQ(game.state().popup, "");
    EXPECT_FALSE(game.Find("WorldPackSale"));
    EXPECT_EQ(game.state().coins, 5000);
}

TEST(WorldMapJourney, ADownloadIsCancelledFailsIsRetriedAndThenComesFromTheCache) {
    support::AllowWarning("[AssetBundleManager]");
    MapGame game;
    CannedServer faulty;
    // The exchange puts the faulty address in place and keeps the old one, which is needed for the
    // retry that succeeds.
    const std::string sound = std::exchange(Shared<platform::Deployment>().contentServer, faulty.address());

    // A stalled answer keeps the download running until the test cancels it.
    faulty.Answer("", CannedServer::Then::STALL);
    game.Tap(DOWNLOADED_WORLD);
    game.Wait(0.4);
    // The settings button cannot be tapped during a download. Cancelling frees it again, and is
    // recorded as a failed download.
    EXPECT_FALSE(game.CanTap("ButtonSettings"));
    game.Tap("ButtonCancelDownload");
    EXPECT_TRUE(game.CanTap("ButtonSettings"));
    EXPECT_EQ(game.Events("worldDownloadFailed").size(), 1);

    faulty.Answer(CannedServer::Reply(503, ""));
    game.Tap(DOWNLOADED_WORLD);
    game.Answer("worldLoadError", "ButtonCancel");
    game.Tap(DOWNLOADED_WORLD);
    game.WaitForPopup("worldLoadError");
    // The address is restored while the error is still showing, so that the retry behind
    // ButtonConfirm finds a working server.
    Shared<platform::Deployment>().contentServer = sound;
    game.Tap("ButtonConfirm");
    game.WaitForScreen("game");
    EXPECT_EQ(game.state().world, DOWNLOADED_WORLD);
    EXPECT_EQ(game.Events("worldDownloadCompleted").size(), 1);

    game.Restart();
    // Nothing is expected to answer at this address, so the world can only open from what the
    // earlier run stored.
    Shared<platform::Deployment>().contentServer = "http://127.0.0.1:1";
    game.Tap(DOWNLOADED_WORLD);
    WinLevel(game);
    game.WaitForIdleMap();
    EXPECT_EQ(game.TextOf("jungle/ProgressText"), "1/25");
}

TEST(WorldMapJourney, ABundleThatWouldHaveToBeUnpackedIsRefusedAtOnceAndNotCached) {
    support::AllowWarning("[AssetBundleManager]");
    MapGame game;
    CannedServer hostile;
    Shared<platform::Deployment>().contentServer = hostile.address();
    // Some 75 KB that once froze the game for half a minute at every opening.
    hostile.Answer(CannedServer::Reply(200, support::MakeArchiveBomb()));
    game.Tap(DOWNLOADED_WORLD);
    game.WaitForPopup("worldLoadError");
    // The message has to speak of compression, so that a failure for some other reason does not
    // pass as the refusal.
    EXPECT_THAT(game.Events("worldDownloadFailed").at(0)["errorMessage"].get<std::string>(), HasSubstr("compressed"));
    std::error_code absent;
    // If the folder is missing, is_empty returns false and sets the error code. That counts as
    // well, since nothing can have been cached in it.
    EXPECT_TRUE(std::filesystem::is_empty(game.profileFolder() / "BundleCache", absent) || absent);
}

TEST(WorldMapJourney, TheSecondWorldsGiftIsFollowedByTheRatingPrompt) {
    // One level short of the 25 in pets1, so a single win completes it.
    MapGame game({.profile = [](Profile& profile) {
        SetProgress(profile, "pets1", Status::UNLOCKED, 24);
        profile.player().SetStars(29);
    }});
    game.Tap("pets1");
    WinLevel(game);
    game.WaitForScreen("worldSelection");
    // Unlike the first journey, which waits a second for the count to rise, this one expects the
    // full count a single frame after the key.
    game.Key("Escape");
    game.Step();
    EXPECT_EQ(game.TextOf("pets1/ProgressText"), "25/25") << "the key skips the bar's animation";
    game.TakeGift();
    game.Answer("rateUs", "ButtonLater");
    game.WaitForIdleMap();
    EXPECT_EQ(game.state().popup, "");
    EXPECT_TRUE(game.Find("landmarks1/Glow"));
}

} // namespace
