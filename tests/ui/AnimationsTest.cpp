/*
 * Builds small scenes from JSON on a UiStage, lets simulated time pass and compares what tweens,
 * pulses and effects leave on their objects. Many waits end just before or after a moment that
 * matters, so a delay and the expectation behind it belong together. The numbers rest on 60 steps
 * to the second. The last two tests ask what an endless loop reports to the scene and when it
 * stands still.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RawImage.h"
#include "engine/controls/Control.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "support/stages/UiStage.h"
#include "ui/animations/FadeZoomAnimation.h"
#include "ui/animations/MenuButtonPressAnimation.h"
#include "ui/animations/PunchAnimation.h"
#include "ui/animations/ShineEffect.h"
#include "ui/tweens/Pulse.h"
#include "ui/tweens/Tweens.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using namespace ui;
using support::UiStage;

// A pulse goes from its first value to its second and back within one duration. The linear one
// peaks halfway: at 0.25 it has covered half the way (15), at 0.9 a fifth is left (12).
TEST(Pulse, HasItsShapes) {
    using enum PulseType;
    using enum PulseMode;
    // Times are fractions of the duration. Eased shapes bend the same triangle: at 0.875 it stands
    // at 0.25, and 2 * 0.25^2 = 0.125 of the span gives 11.25; the cubic 4 * 0.25^3 gives 10.625.
    // Ping-pong runs its second round backwards, so 1.707 meets the early peak at 0.293.
    const struct {
        PulseType type;
        PulseMode mode;
        float time;
        float expected;
    } cases[] = {
        {LINEAR, CLAMP, 0.25f, 15},
        {LINEAR, CLAMP, 0.9f, 12},
        {LINEAR, CLAMP, 1.5f, 10},
        {LINEAR, LOOP, 1.5f, 20},
        {SINE, LOOP, 3, 10},
        {SINE, CLAMP, 1.0f / 6, 12.5f},
        {QUADRATIC, CLAMP, 0.875f, 11.25f},
        {CUBIC, CLAMP, 0.125f, 10.625f},
        {SINE_CLIPPED, CLAMP, 0.19f, 10},
        {SINE_CLIPPED, CLAMP, 0.31f, 20},
        {BLIP_EARLY, CLAMP, 0.293f, 20},
        {BLIP_LATE, CLAMP, 0.707f, 20},
        {BLIP_EARLY, PING_PONG, 1.707f, 20},
    };
    for (const auto& [type, mode, time, expected] : cases)
        EXPECT_NEAR(Pulse::Apply(10, 20, time * 2, 2, type, mode), expected, 0.01) << int(type) << " at " << time;
    EXPECT_EQ(Pulse::Apply(10, 20, 1, 0), 10);
    // The short way from 350 to 10 leads up through 360; a quarter of the time is half the rise.
    EXPECT_NEAR(Pulse::ApplyAngle(350, 10, 0.25f, 1), 360, 0.01);
}

TEST(Tweener, FollowsItsModeAndDelays) {
    // A repeat delay rests at the end of a round: a loop with 0.5 s of it still reads 100 at 1.25
    // s and 25 at 1.75 s. A ping-pong rests only after its way back, so it reads 75 at 1.25 s and
    // 0 at 2.25 s. The initial value is a fraction of the way, 0.6 giving 60.
    const struct {
        const char* settings;
        /// The value after 0.25 s, 0.75 s, 1.25 s and so on.
        std::vector<float> values;
    } cases[] = {
        {R"("mode": "once")", {25, 75, 100, 100}},
        {R"("mode": "loop")", {25, 75, 25, 75}},
        {R"("mode": "loop", "repeatDelay": 0.5)", {25, 75, 100, 25}},
        {R"("mode": "pingPong")", {25, 75, 75, 25, 25}},
        {R"("mode": "pingPong", "repeatDelay": 0.5)", {25, 75, 75, 25, 0, 25}},
        {R"("initialDelay": 0.5, "initialValue": 0.6)", {60, 25}},
        {R"("mode": "loop", "duration": 0)", {100}},
    };
    for (const auto& [settings, values] : cases) {
        UiStage stage;
        const SceneObject& moved = stage.Build(
            fmt::format(R"({{"TweenAnchoredPosition": {{"to": [100, 0], "easing": "linear", {}}}}})", settings));
        stage.Wait(0.25);
        for (const float value : values) {
            // One frame moves the object by 100 / 60, about 1.7, so 4 allows for two frames of
            // drift.
            EXPECT_NEAR(moved.anchoredPosition().x, value, 4) << settings;
            stage.Wait(0.5);
        }
    }
}

TEST(Tweener, StopsResetsAndRestartsWhenEnabled) {
    UiStage stage;
    auto& tween = stage.Make<TweenAlpha>(R"({"Image": {}, "TweenAlpha": {"from": 0.2, "to": 0.9}})");
    const Image& image = tween.object().Require<Image>();
    // The tween has to keep running on unscaled time while the game's own time stands still.
    stage.runtime().SetTimeScale(0);
    stage.Wait(0.5);
    tween.Stop();
    stage.Wait(1);
    // Three quarters of the way from 0.2 to 0.9 after half the time: the default easing starts
    // fast. The second spent after Stop adds nothing.
    EXPECT_NEAR(image.alpha(), 0.725, 0.01);
    tween.Reset();
    EXPECT_EQ(image.alpha(), 0.2f);
    EXPECT_FALSE(tween.playing());

    // Enabling the object again starts the tween afresh, even after Stop and Reset.
    tween.object().SetActive(false);
    tween.object().SetActive(true);
    stage.Wait(1.1);
    EXPECT_EQ(image.alpha(), 0.9f);
}

TEST(Tweener, APositionTweenKeepsItsPathWhenTheParentMoves) {
    UiStage stage;
    SceneObject& parent = stage.Build(R"({"children": [{"name": "Hand", "TweenPosition": {"to": [300, 400]}}]})");
    stage.Wait(0.5);
    // The child moves along with its parent, so the tween must aim at a world position for the
    // goal to stay at 300, 400.
    parent.SetAnchoredPosition({50, 50});
    stage.Wait(0.6);
    EXPECT_EQ(stage.Get("Hand").worldPosition(), Vec2(300, 400));
}

TEST(FadeZoomAnimation, CallsBackAfterItsDelayAndAtItsEndButNotOnASkip) {
    UiStage stage;
    auto& zoom = stage.Make<FadeZoomAnimation>(R"({"CanvasGroup": {}, "FadeZoomAnimation": {"playOnAwake": false}})");
    const CanvasGroup& group = zoom.object().Require<CanvasGroup>();
    std::string calls;
    zoom.SetStartCallback([&](auto&) { calls += "start "; });
    zoom.SetCompleteCallback([&](auto&) { calls += "end "; });
    // The skip comes before the first frame and has to survive it. It runs neither callback, as
    // the empty string further down shows.
    zoom.Skip();
    stage.Step();
    EXPECT_EQ(group.alpha(), 1) << "the first frame does not undo a skip";

    zoom.Animate(0.5f);
    stage.Wait(0.4);
    EXPECT_EQ(calls, "");
    // The start pose, five times the size and invisible, is put on at once and holds through the
    // delay.
    EXPECT_EQ(zoom.object().scale().x, 5);
    EXPECT_EQ(group.alpha(), 0);
    stage.Wait(0.4);
    EXPECT_EQ(calls, "start end ");
    EXPECT_EQ(zoom.object().scale().x, 1);
}

TEST(PunchAnimation, WaitsSwellsAndSettles) {
    UiStage stage;
    auto& punch = stage.Make<PunchAnimation>(R"({"PunchAnimation": {}})");
    punch.Animate(0.15f);
    stage.Wait(0.14);
    EXPECT_EQ(punch.object().scale().x, 1);
    // This is true during the delay already, before anything has grown, and false at the peak,
    // 0.15 s after the delay ends.
    EXPECT_TRUE(punch.shrinking());
    stage.Wait(0.16);
    EXPECT_NEAR(punch.object().scale().x, 1.15, 0.001);
    EXPECT_FALSE(punch.shrinking());
    stage.Wait(0.5);
    EXPECT_EQ(punch.object().scale().x, 1);
    EXPECT_FALSE(punch.animating());
}

TEST(ShineEffect, SweepsFromBeyondOneEdgeToTheOther) {
    UiStage stage;
    auto& shine = stage.Make<ShineEffect>(R"({"Image": {"material": "Shine"}, "ShineEffect": {}})");
    const Material& material = *shine.object().Require<Image>().material();
    shine.Play(stage.runtime().resources().CreateMaterial("Grayscale"));
    EXPECT_FALSE(shine.playing());

    shine.Play(0, 1, 0.2f);
    // The sweep starts half of the 0.2 before the edge at 0 and heads for 1.1 at an even pace:
    // after 0.75 s it is at -0.1 + 0.75 * 1.2 = 0.8.
    EXPECT_FLOAT_EQ(material.GetFloat("_ShineLocation"), -0.1f);
    stage.Wait(0.75);
    EXPECT_NEAR(material.GetFloat("_ShineLocation"), 0.8, 0.01);
    EXPECT_GT(material.GetFloat("_ShineFactor"), 0.9);
    stage.Wait(0.3);
    EXPECT_EQ(material.GetFloat("_ShineFactor"), 0);
    EXPECT_FALSE(shine.playing());
}

TEST(MenuButtonPressAnimation, AlwaysReturnsToTheOriginalScale) {
    UiStage stage;
    auto& press = stage.Make<MenuButtonPressAnimation>(
        R"({"size": [100, 100], "scale": 2, "Button": {}, "MenuButtonPressAnimation": {}})");
    SceneObject& button = press.object();
    const Vec2 middle = button.worldPosition();
    // Three ways to end a press: the pointer leaves, the button goes off and on, or a second press
    // interrupts the return. The last would leave the button too small if the scale of that moment
    // were taken for the original.
    const std::function<void()> releases[] = {
        [&] {
            stage.Send(input::PointerMove{{0, 0}});
        },
        [&] { button.SetActive(false), button.SetActive(true); },
        [&] { stage.Send(input::PointerUp{middle}), stage.Tap(middle); },
    };
    for (const auto& release : releases) {
        stage.Send(input::PointerMove{middle});
        stage.Send(input::PointerDown{middle});
        stage.Wait(0.1);
        // A press shrinks the button to 95% of its own scale, here 0.95 * 2.
        EXPECT_FLOAT_EQ(button.scale().x, 1.9f);
        release();
        stage.Wait(0.1);
        EXPECT_EQ(button.scale().x, 2);
        stage.Send(input::Cancel{});
    }

    // Plays the press and its release without any pointer, so it ends by itself.
    press.Simulate();
    stage.Step(3);
    EXPECT_FLOAT_EQ(button.scale().x, 1.9f);
    stage.Wait(0.1);
    EXPECT_FALSE(press.animating());
    button.Require<Control>().SetInteractable(false);
    stage.Send(input::PointerDown{middle});
    EXPECT_FALSE(press.animating());
}

TEST(Spinner, SnapsToItsStepsAndStaysInSync) {
    UiStage stage;
    const SceneObject& stepped = stage.Build(R"({"Spinner": {"steps": 4}})");
    const SceneObject& early = stage.Build(R"({"Spinner": {"globalSync": true}})");
    std::set<float> angles;
    // At 360 degrees a second, 50 frames turn by 300: enough to reach each of the four steps.
    for (int frame = 0; frame < 50; ++frame) {
        stage.Step();
        angles.insert(stepped.rotation());
    }
    EXPECT_EQ(angles, std::set<float>({0, 90, 180, 270}));
    const SceneObject& late = stage.Build(R"({"Spinner": {"globalSync": true}})");
    stage.Step();
    // 51 frames of 6 degrees make 306. The late spinner has lived for one frame only, yet agrees,
    // so a synced angle cannot come from the spinner's own age.
    EXPECT_NEAR(early.rotation(), 306, 0.1);
    EXPECT_EQ(late.rotation(), early.rotation());
}

TEST(UIUVAnimation, ScrollsWithoutGrowing) {
    UiStage stage;
    const auto& image = stage.Make<RawImage>(R"({"RawImage": {}, "UIUVAnimation": {"speed": [2.5, 0]}})");
    stage.Wait(1);
    // The scroll of 2.5 in one second keeps only its fraction, 0.5, and both edges move together,
    // so the width stays 1.
    EXPECT_NEAR(image.uvRect().min.x, 0.5, 0.001);
    EXPECT_NEAR(image.uvRect().width(), 1, 0.001);
}

TEST(AmbientLoops, ChangeTheSceneWithoutLivelinessUnlikeATweenThatRunsOnce) {
    const struct {
        const char* components;
        bool lively;
    } cases[] = {
        {R"("Spinner": {"speed": 30})", false},
        {R"("TweenAnchoredPosition": {"to": [100, 0], "mode": "loop"})", false},
        {R"("TweenAnchoredPosition": {"to": [100, 0], "mode": "pingPong"})", false},
        {R"("TweenAnchoredPosition": {"to": [100, 0], "duration": 5})", true},
    };
    for (const auto& [components, lively] : cases) {
        UiStage stage;
        const SceneObject& moving = stage.Build(fmt::format("{{{}}}", components));
        stage.Wait(0.1);
        const auto placement = [&] { return std::pair(moving.anchoredPosition(), moving.rotation()); };
        const auto before = placement();
        // Taking the change clears it, so that what building the scene caused does not count
        // below.
        stage.runtime().scene().TakeLivelyChange();
        stage.Wait(0.1);
        EXPECT_NE(placement(), before) << components;
        EXPECT_EQ(stage.runtime().scene().TakeLivelyChange(), lively) << components;
    }
}

/// Beneath a dimmer over the whole window, a loop stands still, while one above it and a tween that runs once go on.
/// Once the dimmer goes, the loop turns again; one beneath a faint veil never stops.
TEST(AmbientLoops, StandStillBeneathABackdropThatCoversThem) {
    // Both opacity and reach matter. An alpha of c0 is 192 / 255, about 0.75, and stops the loop;
    // 30 is about 0.19 and does not. The opaque box is smaller than the spinner, 200 against 300,
    // and leaves its edges in view.
    const struct {
        const char* backdrop;
        bool stops;
    } cases[] = {
        {R"({"name": "Dimmer", "FillWindow": {}, "Image": {"color": "#000000c0"}})", true},
        {R"({"name": "Veil", "FillWindow": {}, "Image": {"color": "#00000030"}})", false},
        {R"({"name": "Box", "size": 200, "Image": {"color": "#000000"}})", false},
    };
    for (const auto& [backdrop, stops] : cases) {
        UiStage stage;
        // Steps frame by frame, 60 to the second, to bring the draw list up to date after each
        // one.
        const auto frame = [&](double seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
                stage.Step();
                stage.runtime().canvas().UpdateDrawList();
            }
        };
        const SceneObject& beneath = stage.Build(R"({"size": 300, "Image": {}, "Spinner": {"speed": 30}})");
        const SceneObject& sliding =
            stage.Build(R"({"size": 50, "Image": {}, "TweenAnchoredPosition": {"to": [500, 0], "duration": 5}})");
        SceneObject& cover = stage.Build(backdrop);
        const SceneObject& above = stage.Build(R"({"size": 100, "Image": {}, "Spinner": {"speed": 30}})");
        frame(0.5);
        // Half a second has let the loop come to rest. From here it may not move at all, hence the
        // comparison without a tolerance.
        const float turned = beneath.rotation();
        const Vec2 slid = sliding.anchoredPosition();
        frame(0.5);
        EXPECT_EQ(beneath.rotation() == turned, stops) << backdrop;
        EXPECT_NE(sliding.anchoredPosition(), slid) << backdrop;
        EXPECT_NEAR(above.rotation(), 30, 1) << backdrop;
        cover.SetActive(false);
        frame(0.5);
        EXPECT_NE(beneath.rotation(), turned) << backdrop;
    }
}
