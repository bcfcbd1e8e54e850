/*
 * Checks which prompts the map opens by itself, in what order, and how the player gets past them.
 * The tests plant the causes in the profile or raise the platform's events directly, then let the
 * map find them. The first test collects the prompts until the map is quiet and compares both
 * their order and the coins they gave. The other two follow a single popup each, up to the request
 * to quit.
 */
#include "engine/core/Version.h"
#include "platform/notifications/NotificationScheduler.h"
#include "platform/shell/Shell.h"
#include "puzzle/worlds/LevelManager.h"
#include "support/MapGame.h"
#include "ui/menus/ScreenManager.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace foundation;
using support::MapGame;
using ui::ScreenManager;

// Writes the outcome of an update check straight into the profile, as if this very version had
// made it on 4 January 2027.
void RequireUpdate(Profile& profile, UpdateAction action) {
    profile.versionUpdate().result = action;
    profile.versionUpdate().version = APPLICATION_VERSION;
    profile.versionUpdate().checkTime = DateTime(2027, 1, 4);
}

// Raises the scheduler's event directly, so no real notification has to be shown and tapped. The
// first two fields stay empty; the user info carries what the tests need.
void OpenNotification(Json userInfo) {
    Shared<platform::NotificationScheduler>().OnOpened.Raise({"", "", std::move(userInfo)});
}

/// Dismisses whatever the map opens until it falls silent. A coin popup is told by its amount.
std::vector<std::string> DismissPrompts(MapGame& game) {
    std::vector<std::string> prompts;
    // The limit of 20 turns a popup that keeps coming back into a failed comparison instead of an
    // endless loop.
    for (game.WaitForIdleMap(); !game.state().popup.empty() && prompts.size() < 20; game.Wait(0.1)) {
        const std::string popup = game.state().popup;
        game.WaitForPopup(popup);
        const std::string caption = popup == "coinsAwarded" ? game.TextOf("CaptionText") : "";
        // Keeps what follows the last markup tag, so a caption ending in ">33" gives "33". Without
        // a tag, rfind returns npos, and adding one wraps it to 0, which keeps the whole caption.
        prompts.push_back(caption.empty() ? popup : caption.substr(caption.rfind('>') + 1));
        if (popup == "tournamentClaim")
            game.Tap("ButtonClaim");
        else
            game.Key("Escape");
        // After a claim, this waits until that popup has gone, or the loop would record it twice.
        // For other popups the condition holds at once.
        game.WaitUntil([&] { return game.state().popup != "tournamentClaim" || popup != "tournamentClaim"; });
    }
    return prompts;
}

TEST(MapPromptsJourney, WhenEverythingIsDueItComesInOrderAndTheOfferWaitsForTheNextVisit) {
    MapGame game({.config = {{"vip.dailyCoinReward", 111}, {"vip.salePointStarThreshold", 50}}});
    // With the screen closed, the map cannot start on its prompts while their causes are still
    // being planted. SetScreen below then meets all of them together.
    ScreenManager::instance().Close();
    Profile& profile = game.profile();
    RequireUpdate(profile, UpdateAction::SUGGESTED_UPDATE);
    puzzle::LevelManager::instance().UnlockWorld(GameMode::BASIC, "landmarks1");
    puzzle::LevelManager::instance().UnlockWorld(GameMode::BASIC, "pets2");
    profile.subscription().subscribed = true;
    // A reward that is no number must give neither a prompt nor coins: it is missing from the
    // expected list and from the sum.
    OpenNotification({{"name", "comeBack"}, {"reward", "unreadable"}});
    OpenNotification({{"name", "comeBackReward"}, {"reward", 22}});
    profile.tournament().claimed = false;
    profile.tournament().coinReward = 50;
    profile.tournament().finalRank = 20;
    profile.offerWall().rewards.push_back({33, "1", "coins", "coins", true});
    ScreenManager::instance().SetScreen("worldSelection");

    // The offer wall's coins lie on top of the first prompt.
    EXPECT_THAT(DismissPrompts(game),
                testing::ElementsAre("33", "suggestedUpdate", "worldUnlocked", "111", "22", "tournamentClaim"));
    // The start of 300 and the four rewards make 516, so a reward paid twice or left out shows
    // here even if the prompts came in order.
    EXPECT_EQ(game.state().coins, 300 + 33 + 111 + 22 + 50);

    // The offer's conditions now hold, 50 stars against a threshold of 50, yet a second on the
    // same visit must pass without it.
    profile.subscription().subscribed = false;
    profile.player().SetStars(50);
    game.Wait(1);
    EXPECT_EQ(game.state().popup, "");
    game.Restart();
    // Fetched anew from the restarted game; the reference taken at the top belongs to the run
    // before.
    game.profile().subscription().subscribed = false;
    game.profile().player().SetStars(50);
    game.WaitForPopup("vipPitch");
}

TEST(MapPromptsJourney, AMandatoryUpdateLeadsOnlyToTheDownloadPage) {
    MapGame game({.profile = [](Profile& profile) { RequireUpdate(profile, UpdateAction::MANDATORY_UPDATE); },
                  .config = {{"versionUpdate.playStoreUrl", "https://example.org/new"}}});
    std::string opened;
    // The subscription writes into the local string, which is declared first and therefore
    // outlives it.
    const auto watch = Shared<platform::Shell>().OnOpened.Subscribe([&](const std::string& link) { opened = link; });
    game.WaitForPopup("mandatoryUpdate");
    // Escape must leave this popup standing: the answer that follows still has to find it.
    game.Key("Escape");
    game.Answer("mandatoryUpdate", "ButtonConfirm");
    EXPECT_EQ(opened, "https://example.org/new");
    EXPECT_EQ(game.Events("uiInteraction").back()["UILocation"], "mandatoryUpdate");
    EXPECT_TRUE(game.runtime().quitRequested());
}

TEST(MapPromptsJourney, TheBackKeyAsksBeforeQuitting) {
    MapGame game;
    game.Key("Escape");
    game.WaitForPopup("quitConfirmation");
    // The second Escape takes the question back and does not count as a yes; the third asks again,
    // and the button confirms.
    game.Key("Escape");
    game.Wait(0.5);
    EXPECT_EQ(game.state().popup, "");
    EXPECT_FALSE(game.runtime().quitRequested());
    game.Key("Escape");
    game.Answer("quitConfirmation", "ButtonConfirm");
    EXPECT_TRUE(game.runtime().quitRequested());
}

} // namespace
