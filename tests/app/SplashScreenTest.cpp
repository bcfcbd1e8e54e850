/*
 * Plays the splash screen from the consent question to the screen that follows it. Games with
 * consent withheld must stay there until the button is tapped, and a restart shows that the answer
 * was kept. The other tests tap the links in the consent text and start with no playable first
 * level.
 */
#include "engine/text/Text.h"
#include "platform/shell/Shell.h"
#include "support/Playing.h"

#include <gmock/gmock.h>

#include <set>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::EndsWith;

TEST(SplashScreen, WaitsForConsentWhichIsAskedOnlyOnce) {
    TestGame game({.consentGranted = false});
    game.Wait(3);
    game.Key("Escape");
    game.Wait(1);
    EXPECT_EQ(game.state().screen, "splash");
    game.Tap("ButtonAccept");

    // Nothing is tapped after the restart, so reaching the game proves that consent was saved.
    game.Restart();
    game.WaitForScreen("game");
    EXPECT_EQ(game.state().world, "gettingStarted");
    EXPECT_EQ(game.state().level, 0);
}

TEST(SplashScreen, EachLinkOpensItsPageInEveryLanguage) {
    for (const char* language : {"en", "de", "fr", "es"}) {
        SCOPED_TRACE(language);
        TestGame game({.language = language, .consentGranted = false});
        std::vector<std::string> opened;
        const Subscription openings =
            Shared<platform::Shell>().OnOpened.Subscribe([&](const std::string& page) { opened.push_back(page); });
        game.Wait(2);

        const Text& body = game.Get("ConsentBody").Require<Text>();
        const Rect area = body.object().worldRect();
        EXPECT_FALSE(body.overflows());
        // This corner must hold no link, as the list of opened pages is compared exactly.
        game.TapAt(area.min);
        std::set<std::string> tapped;
        // Probes the text in rows from the top, 60 apart, with points 40 apart. The set lets each
        // link be tapped once, though many points hit it, and the scan's order gives the order of
        // the pages.
        for (Vec2 point{0, area.max.y}; point.y > area.min.y; point.y -= 60) {
            for (point.x = area.min.x; point.x < area.max.x; point.x += 40) {
                const auto link = body.FindLink(point);
                if (link && tapped.insert(*link).second)
                    game.TapAt(point);
            }
        }
        EXPECT_THAT(opened, ElementsAre(EndsWith("Terms.html"), EndsWith("Privacy.html")));
    }
}

TEST(SplashScreen, OpensTheWorldMapWhenThereIsNoFirstLevelToPlay) {
    for (const Json& worldIDs : {Json::array(), Json::array({"nowhere"})}) {
        TestGame game({.config = {{"profile.initialWorldIDs", worldIDs}}});
        game.WaitUntil([&] { return game.state().screen != "splash"; });
        EXPECT_EQ(game.state().screen, "worldSelection");
    }
}
