/*
 * Tests what covers or decorates the screen: the fader, the loading overlay and the pool of short
 * effects. The pool tests share a fixture that writes its own resource files, and they follow a
 * copy from the manager to a screen and back. Calls that cut into a running effect, such as a
 * second fade or a destroyed screen, get the closest look.
 */
#include "support/LogWatch.h"
#include "support/stages/UiStage.h"
#include "ui/effects/Fader.h"
#include "ui/effects/OSFManager.h"
#include "ui/effects/WorldLoadingOverlay.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace ui;
using support::UiStage;

namespace {

constexpr const char* FADER = R"({"Image": {}, "CanvasGroup": {}, "Fader": {}})";

class ScreenEffects : public testing::Test {
protected:
    // The members are built before this body runs, so the manager exists already, but it reads its
    // files only in Init. They must be written, and the warnings announced, before that call.
    ScreenEffects() {
        // The first definition of a repeated name counts: "cheer" gets two copies, not five, and
        // "unpooled" keeps having none.
        WriteFile(resources / OSFManager::PATH, R"({"osfs": {"cheer": {"path": "Cheer", "cacheSize": 2},
            "unpooled": {"path": "Cheer"}, "broken": {"path": "Cheer.json", "cacheSize": 1},
            "cheer": {"path": "Cheer", "cacheSize": 5}, "unpooled": {"path": "Cheer", "cacheSize": 1}}})");
        WriteFile(resources / "Cheer.json", R"({"TweenScale": {"from": 0, "duration": 0.5},
            "children": [{"name": "DynamicText1", "Text": {"text": "old"}}, {"name": "DynamicText0", "Text": {}}]})");
        support::ExpectWarning("Could not create the effect 'Cheer.json'");
        for (const char* id : {"cheer", "unpooled"})
            support::ExpectWarning(fmt::format("Multiple definitions found for OSF ID '{}'", id));
        effects.Init();
    }

    // A waiting copy is a child of the manager and a playing one is not, so counting children
    // counts what is free.
    std::size_t idleCount() const { return effects.object().children().size(); }

    // The order matters: the stage takes the folder's path, and the manager and the screen are
    // built on the stage.
    TemporaryFolder resources;
    UiStage stage{resources.path()};
    OSFManager& effects = stage.Make<OSFManager>(R"({"OSFManager": {}})");
    SceneObject& screen = stage.Build(R"({"anchor": "stretch"})");
};

} // namespace

TEST(Fader, LongFramesAndAStoppedGameDoNotSwallowAFade) {
    UiStage stage;
    auto& fader = stage.Make<Fader>(FADER);
    stage.runtime().SetTimeScale(0);
    fader.FadeOut();
    int frames = 0;
    // The limit of ten frames ends the loop even if the fade never does.
    for (; fader.animating() && frames < 10; ++frames) {
        stage.clock().Advance(0.5);
        stage.Step();
    }
    EXPECT_EQ(frames, 4);
    // Fading out makes the fader itself opaque, since it is the picture behind it that disappears.
    EXPECT_EQ(fader.object().Require<CanvasGroup>().alpha(), 1);
    EXPECT_TRUE(fader.showing());
}

TEST(Fader, ALaterFadeWinsAlsoWhenACallbackStartsIt) {
    UiStage stage;
    auto& fader = stage.Make<Fader>(FADER);
    fader.FadeIn(1, [] { ADD_FAILURE() << "this fade was replaced"; });
    // With no duration the fade ends within the call, so its callback starts the next fade before
    // FadeOut returns. That one must not be wiped out by the call still finishing.
    fader.FadeOut(0, [&] { fader.FadeIn(); });
    EXPECT_TRUE(fader.animating());
    stage.Wait(2);
    EXPECT_FALSE(fader.object().active());
}

TEST(WorldLoadingOverlay, PlaysItsTweensOnceItHasFadedIn) {
    UiStage stage;
    auto& overlay = stage.Make<WorldLoadingOverlay>(
        R"({"CanvasGroup": {}, "WorldLoadingOverlay": {}, "children": [{"name": "Dot", "TweenScale": {"mode": "loop"}}]})");
    const Tweener& tween = stage.Get<Tweener>("Dot");
    overlay.Init();
    overlay.Show();
    stage.Wait(0.2);
    // The fade-in takes between 0.2 and 0.3 s, and the dot rests until it is complete.
    EXPECT_FALSE(tween.playing());
    stage.Wait(0.1);
    EXPECT_TRUE(tween.playing());
    EXPECT_EQ(overlay.object().Require<CanvasGroup>().alpha(), 1);
    overlay.Hide();
    EXPECT_FALSE(tween.playing() || overlay.object().active());
}

TEST_F(ScreenEffects, ThePoolGrowsOnRequestAndGetsItsCopiesBack) {
    EXPECT_EQ(idleCount(), 2u);
    EXPECT_TRUE(effects.Play("cheer", screen) && effects.Play("cheer", screen));
    // The last argument forbids growing. Both copies are out, so this fails, while the next call
    // adds a third, which later joins the pool.
    EXPECT_FALSE(effects.Play("cheer", screen, {}, 0, {}, false));
    EXPECT_TRUE(effects.Play("cheer", screen));
    EXPECT_EQ(idleCount(), 0u);
    for (const char* id : {"unpooled", "broken", "unknown"})
        EXPECT_FALSE(effects.Play(id, screen));
    stage.Wait(0.6);
    EXPECT_EQ(idleCount(), 3u);

    effects.Play("cheer", screen);
    // Takes the playing copy down with the screen. The manager must drop it, or Stop and the next
    // Play would reach for an object that is gone.
    screen.Destroy();
    stage.Step();
    effects.Stop();
    EXPECT_TRUE(effects.Play("cheer", stage.root())) << "a copy that went with its screen is forgotten";
}

TEST_F(ScreenEffects, AnEffectTakesItsTextsAndPlaceAndWaitsForItsDelay) {
    OSF* effect = effects.PlayInWorldPosition("cheer", screen, {-500, 5000}, 1, std::vector<std::string>{"new"});
    SceneObject& copy = effect->object();
    stage.Wait(0.9);
    EXPECT_EQ(copy.Get<Text>("DynamicText0").text(), "new");
    // Only one text was given, for number 0. The other loses its authored "old" instead of showing
    // it.
    EXPECT_EQ(copy.Get<Text>("DynamicText1").text(), "");
    // A place outside the permitted area is pulled back into it: -500 becomes 108 and 5000 becomes
    // 1632.
    EXPECT_LT(glm::distance(copy.worldPosition(), Vec2(108, 1632)), 0.01);
    EXPECT_EQ(copy.scale().x, 0);
    effects.Stop();
    // Stopping during the delay frees the copy at once, though it never began to play.
    EXPECT_TRUE(effect->ready());
}
