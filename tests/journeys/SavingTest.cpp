/*
 * Checks what the player is told and what is kept when the profile cannot be written, on a small
 * real disk that the tests fill, empty or turn read-only. The purchase tests follow one purchase
 * through failed saves and restarts: its coins must arrive once, and it must be reported once,
 * after they are saved. A last test starts the game on a damaged profile file.
 */
#include "services/analytics/AnalyticsManager.h"
#include "support/LogWatch.h"
#include "support/MapGame.h"
#include "support/PurchaseReports.h"
#include "support/SmallDisk.h"
#include "ui/effects/SaveFailedNotice.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace support;
using testing::HasSubstr;

// Half a second more than the interval between tries, so that a wait this long takes in another
// try at saving.
constexpr double A_RETRY = ui::SaveFailedNotice::RETRY_INTERVAL + 0.5;
constexpr int PACK = 1100;

/// Buys the second pack of coins in the store.
void BuyCoins(MapGame& game) {
    game.Tap("ButtonBuyCoins");
    game.WaitForPopup("store");
    game.Tap("RowCoins2/ButtonBuy");
    TapWhenReady(game, "ButtonSandboxBuy");
}

/// The game on a disk of its own, which fills up or turns read-only as the test says.
class Saving : public testing::Test {
protected:
    void SetUp() override {
        if (!StartOnSmallDisk(game, disk))
            GTEST_SKIP() << "a small disk cannot be mounted without root";
    }

    bool NoticeShows() const { return game.Find("SaveFailed") != nullptr; }

    /// Purchases reported in all the runs so far.
    ReportedPurchases reports;
    // The order of these members matters: the game's start fills the reports and the subscription,
    // so both are declared before it, and the disk needs the game's profile folder, so it comes
    // after. They are destroyed in reverse, the disk first.
    Subscription hubReady;
    // The preparation runs at every start, so the reports of a restarted game join those of the
    // runs before.
    MapGame game{{.prepare = [this](Runtime&) { hubReady = PurchaseReports::AddAtStart(reports); }}};
    SmallDisk disk{game.profileFolder()};
};

TEST_F(Saving, AWinOnAFullDiskIsToldAndSavedOnceThereIsRoomWithoutARestart) {
    disk.Fill();
    game.Tap("pets1");
    WaitForPlay(game);
    EXPECT_TRUE(NoticeShows());
    EXPECT_THAT(game.TextOf("SaveFailedReason"), HasSubstr("disk is full"));
    WinLevel(game);
    // The notice takes no touches: play goes on beneath it.
    game.WaitForIdleMap();
    game.Tap("pets1");
    WinLevel(game);
    const int stars = game.state().stars;
    // A try on the disk that is still full must leave the notice up; the same wait after emptying
    // it must take the notice down.
    game.Wait(A_RETRY);
    EXPECT_TRUE(NoticeShows());

    disk.Empty();
    game.Wait(A_RETRY);
    EXPECT_FALSE(NoticeShows());
    game.Restart();
    EXPECT_EQ(game.state().stars, stars);
    EXPECT_FALSE(NoticeShows());
}

TEST_F(Saving, QuittingTriesOnceMore) {
    disk.Fill();
    game.Tap("pets1");
    WinLevel(game);
    const int stars = game.state().stars;
    disk.Empty();
    // There is no wait for the timed retry here, so the save made on quitting has to keep the
    // stars.
    game.Restart();
    EXPECT_EQ(game.state().stars, stars);
}

TEST_F(Saving, AReadOnlyFolderIsToldAndLosesNothingWhileTheGameRuns) {
    disk.SetReadOnly(true);
    game.Tap("pets1");
    WinLevel(game);
    const int stars = game.state().stars;
    EXPECT_TRUE(NoticeShows());
    EXPECT_THAT(game.TextOf("SaveFailedReason"), HasSubstr("read-only"));

    disk.SetReadOnly(false);
    game.Wait(A_RETRY);
    EXPECT_FALSE(NoticeShows());
    game.Restart();
    EXPECT_EQ(game.state().stars, stars);
}

TEST_F(Saving, APurchaseOnAFullDiskIsThankedForOnlyOnceItsCoinsAreSaved) {
    const int coins = game.state().coins;
    disk.Fill();
    BuyCoins(game);
    game.WaitForPopup("purchasePending");
    EXPECT_FALSE(game.state().busy);
    EXPECT_TRUE(NoticeShows());
    game.Tap("ButtonConfirm");
    game.Wait(A_RETRY);
    EXPECT_EQ(game.state().popup, "store");
    // The coins are not saved yet, so the purchase must not be reported, even though the player
    // has closed the popup.
    EXPECT_THAT(reports, testing::IsEmpty());

    disk.Empty();
    game.WaitForPopup("purchaseFeedback");
    EXPECT_FALSE(NoticeShows());
    // The first restart shows that the coins were saved, the second that the purchase is not
    // delivered again: 500 coins become 1600 at both, never 2700.
    for (int start = 0; start < 2; ++start) {
        game.Restart();
        EXPECT_EQ(game.state().coins, coins + PACK);
    }
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Saving, APurchaseWhoseCoinsARestartLostIsDeliveredOnceAtTheNextStart) {
    const int coins = game.state().coins;
    disk.Fill();
    BuyCoins(game);
    game.WaitForPopup("purchasePending");
    // The disk is still full, so the coins given in the first run are lost with it. Those seen
    // next come from the purchase being delivered anew, and the notice shows that they are unsaved
    // too.
    game.Restart();
    EXPECT_EQ(game.state().coins, coins + PACK);
    EXPECT_TRUE(NoticeShows());

    disk.Empty();
    game.WaitForPopup("purchaseFeedback");
    for (int start = 0; start < 2; ++start) {
        game.Restart();
        EXPECT_EQ(game.state().coins, coins + PACK);
    }
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Saving, APurchaseDeliveredAtALaterStartIsThankedForOnTheMapAndReportedOnce) {
    const int coins = game.state().coins;
    disk.Fill();
    BuyCoins(game);
    game.WaitForPopup("purchasePending");
    // Room is made only after the game has quit; otherwise the save on quitting would keep the
    // coins and leave nothing for the next start to deliver.
    game.Quit();
    disk.Empty();
    game.Restart();
    game.WaitForPopup("purchaseFeedback");
    EXPECT_EQ(game.state().screen, "worldSelection");
    EXPECT_EQ(game.state().coins, coins + PACK);
    game.Tap("ButtonConfirm");
    game.WaitForIdleMap();

    game.Restart();
    game.Wait(1);
    EXPECT_EQ(game.state().popup, "");
    EXPECT_EQ(game.state().coins, coins + PACK);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Saving, APurchaseThatCannotBeRecordedSaysSoAndTakesNothing) {
    AllowWarning("Could not record the purchase");
    const int coins = game.state().coins;
    // A full disk still lets the purchase be recorded and leaves it pending; a read-only one
    // refuses the record itself, so the purchase fails and no coins may appear, even after a
    // restart.
    disk.SetReadOnly(true);
    BuyCoins(game);
    game.WaitForPopup("purchaseFailed");
    EXPECT_FALSE(game.state().busy);
    game.Tap("ButtonConfirm");
    disk.SetReadOnly(false);
    game.Restart();
    EXPECT_EQ(game.state().coins, coins);
}

} // namespace

namespace {

/// A profile that cannot be read, at a real start.
TEST(DamagedProfile, IsToldOnceWithThePlaceOfItsCopyBeforeTheFreshStart) {
    AllowWarning("Could not load profile");
    // Loading is held back so that the broken file is in place before the profile is read.
    TestGame game({.consentGranted = false, .load = false});
    const std::filesystem::path file = game.profileFolder() / "profile.dat";
    WriteFile(file, "not a profile");
    game.WaitUntilLoaded();
    game.WaitForPopup("profileDamaged");
    const std::string kept = file.string() + ".damaged";
    EXPECT_EQ(game.TextOf("Detail"), kept);
    EXPECT_EQ(ReadFile(kept), "not a profile");
    game.Tap("ButtonConfirm");
    // Then the fresh start as ever: the consent, and the first level.
    TapWhenReady(game, "ButtonAccept");
    WaitForPlay(game);

    // A second start must find the new profile readable and go to play without the popup.
    game.Restart();
    WaitForPlay(game);
    EXPECT_EQ(game.state().popup, "");
}

} // namespace
