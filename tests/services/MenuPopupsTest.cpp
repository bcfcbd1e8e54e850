/*
 * Works through the settings, support, rating and store popups as a player would, by tapping
 * buttons and reading labels. Addresses that the game opens are collected in game.opened and
 * compared in order. Restarts show which choices were saved, and the last test walks through the
 * popups and ads in four languages, looking for text that is empty or too long.
 */
#include "services/ServicesGame.h"
#include "services/ads/AdvertisingManager.h"
#include "services/menus/SupportMail.h"

namespace services::test {
namespace {

using namespace testing;

TEST(Settings, SwitchesAndTheLanguageAreReportedAndSaved) {
    ServicesGame game;
    game.Open("settings");
    // The sound effects are tapped twice, so they end up on again, and both changes are reported.
    for (const char* button : {"ButtonMusic", "ButtonSFX", "ButtonSFX", "ButtonNotifications", "ButtonLanguage"})
        game.Tap(button);
    game.Answer("ButtonsContainer/de");
    EXPECT_TRUE(game.Find("de/Selected"));
    game.Key("Escape");
    game.WaitForPopup("settings");
    // The label is in German right after the choice, without a restart. Its 14 characters are
    // three groups of four and two dashes.
    EXPECT_THAT(game.TextOf("PlayerIDText"), MatchesRegex("Spieler-ID: [0-9A-Z-]{14}"));
    EXPECT_EQ(game.Events("options"), R"([{"option": "music", "action": "off"}, {"option": "sfx", "action": "off"},
        {"option": "sfx", "action": "on"}, {"option": "notifications", "action": "off"},
        {"option": "language", "action": "de"}])"_events);

    game.Restart();
    game.Open("settings");
    for (const char* icon : {"MusicIconOff", "SFXIconOn", "NotificationsIconOff"})
        EXPECT_TRUE(game.Find(icon)) << icon;
    EXPECT_EQ(game.TextOf("Title"), "Einstellungen");
    game.Key("Escape");
    EXPECT_EQ(game.canceled, false);
}

TEST(Settings, LeadToThePagesAndToSupport) {
    ServicesGame game;
    game.Open("settings");
    for (const char* button : {"ButtonTermsAndConditions", "ButtonPrivacyPolicy", "ButtonVersion", "ButtonSupport"})
        game.Tap(button);
    // The three support mails differ by customer: the first has no mark, a purchase adds three
    // plus signs, encoded as %2B, and a subscription adds VVV.
    game.profile().segmentation().totalPurchaseCount = 1;
    game.Tap("ButtonSupport");
    game.profile().subscription().subscribed = true;
    game.Tap("ButtonSupport");

    const std::string mail = "mailto:support@example.org?subject=Lumbrix%20support%20request%20";
    // Six taps lead to five addresses, because ButtonVersion opens none.
    EXPECT_THAT(game.opened, ElementsAre(EndsWith("/Terms.html"), EndsWith("/Privacy.html"),
                                         AllOf(StartsWith(mail), HasSubstr(DisplayedUserID()), Not(HasSubstr("VVV"))),
                                         ContainsRegex("(%2[bB]){3}"), HasSubstr("VVV")));
    EXPECT_EQ(NameOperatingSystem("OS 9 / api-28"), "Android 9.0");
    // A system name that is not recognized comes back unchanged.
    EXPECT_EQ(NameOperatingSystem("OS 12 / API-31"), "OS 12 / API-31");
}

TEST(RateUs, OffersNeverFromTheThirdTime) {
    ServicesGame game;
    game.Open("rateUs");
    game.Key("Escape");
    game.Open("rateUs");
    EXPECT_FALSE(game.Find("ButtonNever"));
    game.Tap("ButtonRate");
    EXPECT_THAT(game.opened, ElementsAre(StartsWith("https://example.org/")));
    // Rating takes the player out of the game, so the return must not be met by an interstitial.
    EXPECT_FALSE(AdvertisingManager::instance().showInterstitialOnResume());

    game.Restart();
    game.Open("rateUs");
    // On the third opening Never stands in place of Later. The two earlier ones were before the
    // restart, so their count is saved.
    EXPECT_FALSE(game.Find("ButtonLater"));
    game.Tap("ButtonNever");
    EXPECT_EQ(game.canceled, true);
    game.Restart();
    EXPECT_TRUE(game.profile().settings().rating.rated);
    EXPECT_TRUE(game.profile().settings().rating.doNotAskAgain);
}

TEST(ServiceTexts, FitTheirLabelsInEveryLanguage) {
    for (const char* language : {"en", "de", "fr", "es"}) {
        // With a minimum level of 0 the banner can show for a new player, so the popups are
        // measured with it on screen.
        ServicesGame game({.config = {{"ads.banners.minimumLevel", 0}}, .language = language});
        const auto check = [&] {
            // Lets a popup that has just opened settle before its labels are measured.
            game.Wait(0.6);
            for (const auto& node : game.Tree())
                EXPECT_FALSE(node.overflows || node.text == "") << language << ": " << node.path;
        };
        AdvertisingManager::instance().ShowBanner();
        for (const char* popup :
             {"settings", "languageSelection", "rateUs", "vipPitch", "fullAccessPitch", "purchaseFeedback", "store"}) {
            game.Open(popup);
            check();
        }
        // The store was opened last in the loop, so its rows can be tapped from here on.
        game.Tap("RowOfferWall");
        check();
        // Staying this long earns coins, which brings up the award popup confirmed below.
        game.Wait(3);
        check();
        game.Tap("ButtonAdClose");
        game.Answer("ButtonConfirm");
        game.Wait(0.5);
        check();
        game.Tap("RowRewardedVideo");
        check();
        game.Tap("ButtonAdClose");
        game.Tap("RowCoins6");
        check();
        game.Tap("ButtonSandboxCancel");
        ui::PopupManager::instance().Close();
        check();
        // Asks the service directly, so the manager's rules about intervals and stars cannot hold
        // the ad back.
        engine::Shared<platform::AdService>().ShowInterstitial();
        check();
    }
}

} // namespace
} // namespace services::test
