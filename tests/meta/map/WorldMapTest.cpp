/*
 * Tests the world map in a running game: prices, worlds that fail to load or open, hints, pictures
 * and the fit of texts. Several tests change the loaded catalogue through Catalogued and then act
 * as the player would, checking that the map can still be used and that nothing was charged.
 * Expected warnings are announced before the step that causes them.
 */
#include "engine/render/Texture.h"
#include "foundation/config/Config.h"
#include "foundation/strings/StringManager.h"
#include "meta/map/WorldList.h"
#include "meta/map/WorldOffer.h"
#include "puzzle/worlds/LevelManager.h"
#include "support/LogWatch.h"
#include "support/MapGame.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"

#include <gmock/gmock.h>

#include <set>

namespace meta {
namespace {

using namespace engine;
using namespace foundation;
using namespace puzzle;
using support::MapGame;
using support::SetProgress;
using Status = ProfileProgress::Status;

/// For damaging the catalogue that the game has loaded.
WorldProperties& Catalogued(std::string_view worldID, GameMode mode = GameMode::BASIC) {
    // Changes the manager's own data, so the game sees the damage at once. The world must exist,
    // as the result is dereferenced unchecked.
    return const_cast<WorldProperties&>(*LevelManager::instance().GetWorld(mode, worldID));
}

TEST(WorldPrice, IsScaledAndRoundedToTheEvenTen) {
    MapGame game;
    // A price halfway between two tens goes to the even one: 125 becomes 120 but 135 becomes 140.
    // The last case is scaled first, 210 times 1.25 being 262.5, which gives 260.
    const std::tuple<int, float, int> cases[] = {{137, 1, 140}, {125, 1, 120}, {135, 1, 140}, {210, 1.25f, 260}};
    for (const auto& [price, multiplier, expected] : cases) {
        Config::instance().SetValue("general.worldPriceMultiplier", multiplier);
        EXPECT_EQ(WorldPrice(price), expected) << price;
    }
}

TEST(WorldMap, ARefusedOrFailedLevelLeavesTheMapUsableEvenUnderTheHand) {
    // The hand goes at rest on purpose: docs/choices.md#the-maps-hand-goes-when-the-map-comes-to-rest.
    MapGame game({.profile = [](Profile& profile) { SetProgress(profile, "pets1", Status::UNLOCKED, 25); }});
    support::ExpectWarning("has no level 26");
    game.Tap("pets1");
    // Confirm tries again and fails the same way, which is why the popup is answered twice.
    game.Answer("worldLoadError", "ButtonConfirm");
    game.Answer("worldLoadError", "ButtonCancel");
    EXPECT_TRUE(game.CanTap("ButtonSettings"));

    // Locks the world again and re-enters the screen, so that it can be unlocked and the hand
    // comes to point at it.
    SetProgress(game.profile(), "pets1", Status::LOCKED);
    ui::ScreenManager::instance().SetScreen("worldSelection");
    game.WaitForIdleMap();
    game.Tap("pets1");
    game.Answer("worldLocked", "ButtonUnlockNow");
    game.Answer("worldUnlocked", "ButtonPlay");
    game.WaitUntil([&] { return game.HandPointsAt("pets1"); }, "the hand");
    support::ExpectWarning("Failed to load");
    support::AllowWarning("missing");
    // Damaged only after the world has been unlocked, so that the load is the step that fails.
    Catalogued("pets1").bundle = "missing";
    game.Tap("pets1");
    game.Answer("worldLoadError", "ButtonCancel");
    EXPECT_TRUE(game.CanTap("ButtonSettings"));
    EXPECT_TRUE(game.CanTap("ElementContainer/pets1"));
}

TEST(WorldMap, ADailyLevelThatCannotBeLoadedKeepsTheVideosReward) {
    MapGame game({.profile = [](Profile& profile) {
        profile.player().SetStars(10);
        profile.dailyPuzzle().nextWorldID = "silver";
        profile.dailyPuzzle().nextAvailableTime = DateTime(2027, 1, 4, 11);
    }});
    support::ExpectWarning("There are no levels for 'silver'");
    // The exchange empties the world and keeps the real count for putting it back.
    const int levelCount = std::exchange(Catalogued("silver", GameMode::DAILY).levelCount, 0);
    game.Tap("ButtonDailyPuzzle");
    WatchVideo(game);
    game.WaitForPopup("worldLoadError");
    EXPECT_EQ(game.state().screen, "worldSelection");

    // With the levels back, the retry must reach the game. The single adStarted event at the end
    // shows that no second video was asked for.
    Catalogued("silver", GameMode::DAILY).levelCount = levelCount;
    game.Tap("ButtonConfirm");
    game.WaitForScreen("game");
    EXPECT_EQ(game.Events("adStarted").size(), 1);
}

TEST(WorldMap, AWorldThatWouldNotOpenCostsNothing) {
    MapGame game;
    game.Tap("landmarks1");
    game.WaitForPopup("worldLocked");
    // Made unavailable while the popup is already open, so its button can still be tapped. The 300
    // coins must stay, and when the popup opens again the button is disabled.
    Catalogued("landmarks1").available = false;
    game.Tap("ButtonUnlockNow");
    EXPECT_EQ(game.state().coins, 300);
    EXPECT_EQ(game.state().popup, "");
    game.Tap("landmarks1");
    game.WaitForPopup("worldLocked");
    EXPECT_FALSE(game.IsInteractable("ButtonUnlockNow"));
}

TEST(WorldMap, ARowWithoutAWorldIsSkipped) {
    support::TestGame game({.load = false});
    // Steps in after the catalogue has loaded and before the map is built, which is when the id
    // has to change for the row to find no world.
    game.WaitUntil([] { return LevelManager::FindInstance() && LevelManager::instance().initialized(); });
    support::ExpectWarning("There is no basic world 'pets1'");
    Catalogued("pets1").id = "renamed";
    game.WaitUntilLoaded();
    const auto& list = *ui::ScreenManager::instance().GetScreen("worldSelection")->object().Find("ElementContainer");
    // One tile fewer than the 98 of the full map, plus the banner.
    EXPECT_EQ(list.children().size(), 97 + 1) << "the tiles and the banner";
}

TEST(WorldMap, HintsComeOneAVisitAndGiveWayWhenTheirButtonDoes) {
    MapGame game({.config = {{"weeklyPuzzle.unlockStarThreshold", 7}, {"dailyPuzzle.unlockStarThreshold", 7}}});
    // Meets both thresholds at once, so both hints are due and the test can see that one visit
    // shows just the weekly one.
    game.profile().player().SetStars(7);
    ui::ScreenManager::instance().SetScreen("worldSelection");
    game.WaitUntil([&] { return game.HandPointsAt("ButtonWeeklyPuzzle"); }, "the weekly hint");
    game.Tap("ButtonWeeklyPuzzle");
    game.WaitForScreen("weeklyPuzzle");
    TapWhenReady(game, "ButtonBack");

    game.WaitUntil([&] { return game.HandPointsAt("ButtonDailyPuzzle"); }, "the daily hint");
    // Takes the daily puzzle away while its hint is showing. Pausing and resuming makes the map
    // look again, and it must come to rest without the hand.
    game.profile().dailyPuzzle().nextAvailableTime = DateTime(2027, 1, 5);
    game.Pause();
    game.Resume();
    game.WaitForIdleMap();
    EXPECT_TRUE(game.CanTap("ButtonSettings"));
}

TEST(WorldMap, EveryWorldHasItsOwnPicture) {
    MapGame game;
    std::set<const Sprite*> pictures;
    const auto tiles = game.Get("ElementContainer").GetComponentsInChildren<WorldSelectionScreenElement>();
    for (const WorldSelectionScreenElement* tile : tiles)
        pictures.insert(tile->object().Get<Image>("Icon").sprite());
    EXPECT_EQ(tiles.size(), 98);
    // The set drops duplicates, so equal sizes mean that no two tiles share a sprite.
    EXPECT_THAT(pictures, testing::AllOf(testing::SizeIs(tiles.size()), testing::Each(testing::NotNull())));
}

TEST(WorldMap, EveryTextFitsInEveryLanguage) {
    // A threshold of 0 lets the sale show without any stars, so its texts are measured too.
    MapGame game({.config = {{"worldPackSale.enabled", true}, {"worldPackSale.unlockStarThreshold", 0}}});
    const auto expectFit = [](SceneObject& root) {
        // Labels that are not active in the hierarchy are passed over.
        for (const Text* label : root.GetComponentsInChildren<Text>())
            EXPECT_FALSE(label->object().activeInHierarchy() && label->overflows()) << label->text();
    };
    const WorldProperties* world = &Catalogued("flowerArrangements1");
    for (const std::string& language : StringManager::instance().languageIDs()) {
        StringManager::instance().LoadLanguage(language);
        game.Tap("ButtonSettings");
        game.Answer("settings", "ButtonConfirm");
        expectFit(game.Get("Screens"));
        for (const auto popup : {"worldLocked", "worldUnlocked", "worldPackSaleConfirmation", "worldPackSaleFeedback",
                                 "worldLoadError", "quitConfirmation", "mandatoryUpdate", "suggestedUpdate"}) {
            // Only worldLocked and worldUnlocked end in "ocked"; these two are given a world, and
            // the others open without parameters.
            ui::PopupManager::instance().Show(
                popup, std::string_view(popup).ends_with("ocked") ? ui::Params{{"world", world}} : ui::Params());
            game.Step();
            expectFit(game.Get("Popups"));
            // Closes the popup before the next, so that each is measured alone.
            ui::PopupManager::instance().Back();
        }
    }
}

} // namespace
} // namespace meta
