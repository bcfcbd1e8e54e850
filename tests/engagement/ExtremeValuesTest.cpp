/*
 * Plays a short session with nearly every number of the configuration replaced by one extreme
 * value, and checks that the game neither quits nor saves all the time. SetAll flattens the
 * configuration into remote parameters, which go into the file of the built-in server before the
 * game is allowed to load. The test repeats this for each value in the list at the end.
 */
#include "ServedGame.h"
#include "engine/time/Clock.h"
#include "foundation/config/JSONUtils.h"
#include "support/LogWatch.h"
#include "support/Playing.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace foundation;

namespace {

/// Gives every number of the configuration that value, as an integer or as a float. The thresholds are left alone, so
/// that the features which read the rest stay open.
void SetAll(const Json& section, const std::string& prefix, const Json& value, Json& parameters) {
    for (const auto& [key, member] : JSONUtils::Members(section)) {
        // Nested names are joined with underscores, so a number b in a section a becomes a_b.
        if (member.is_number() && !key.ends_with("StarThreshold"))
            parameters[prefix + key] = value;
        SetAll(member, prefix + key + "_", value, parameters);
    }
}

class ExtremeValues : public testing::TestWithParam<const char*> {};

TEST_P(ExtremeValues, FromTheServerNeverEndOrFreezeTheGame) {
    support::AllowWarning("is too short");
    // Out of range amounts fall back to their defaults.
    support::AllowWarning("is not between");
    // Loading is held back because the parameters can only be written once the profile folder
    // exists, and must be there before the server is asked.
    ServedGame game("{}", {.profile =
                               [](Profile& profile) {
                                   profile.player().SetStars(100);
                                   profile.player().hintsUsed = 1;
                                   profile.subscription().subscribed = true;
                               },
                           .load = false});
    Json parameters;
    SetAll(JSONUtils::LoadResource("JSON/Config.json"), "", ParseJson(GetParam()), parameters);
    WriteFile(game.profileFolder() / "remote-config.json", WriteJson({{"parameters", parameters}}));
    game.WaitUntilLoaded();
    int saves = 0;
    const auto counting = Profile::events().OnPreSave.Subscribe([&] { ++saves; });
    game.Wait(3);

    for (const char* screen : {"worldSelection", "weeklyPuzzle"}) {
        ui::ScreenManager::instance().SetScreen(screen);
        game.Wait(1);
        game.Pause();
        game.clock().Advance(2 * 24 * 3600);
        game.Resume();
        game.Wait(1);
    }
    // The limit of ten keeps a popup that opens again and again from hanging the test.
    for (int escapes = 0; escapes < 10 && !game.state().popup.empty(); ++escapes)
        ui::PopupManager::instance().Back();

    support::OpenLevel(game, GameMode::BASIC, "gettingStarted", 3);
    game.Solve();
    game.Wait(6);
    EXPECT_FALSE(game.runtime().quitRequested());
    // The waits since counting began add up to 13 seconds, so 60 saves would be more than four a
    // second.
    EXPECT_LT(saves, 60) << "something is saved in every frame";
    EXPECT_GE(game.profile().player().levelsCompleted(), 1);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ExtremeValues,
                         testing::Values("0", "-1", "2147483647", "-2147483648", "0.0", "1e300", "-1e300"));

} // namespace
