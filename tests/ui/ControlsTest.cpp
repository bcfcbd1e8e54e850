/*
 * Drives switches, dropdowns, long presses and click sounds through simulated taps and drags, and
 * notes what their listeners hear. Control and listener run within the same stage, so a test acts,
 * waits for the movement to end and then compares the record. Much of it concerns silence: which
 * changes must not be reported, and to whom.
 */
#include "engine/audio/Audio.h"
#include "engine/controls/Toggle.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/config/Config.h"
#include "support/stages/UiStage.h"
#include "ui/controls/LongPressDetector.h"
#include "ui/controls/ToggleDropdown.h"
#include "ui/controls/ToggleSwitch.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace ui;
using support::UiStage;

TEST(ToggleSwitch, SlidesOverOnAPressAndReportsOnArrival) {
    UiStage stage;
    auto& toggle = stage.Make<ToggleSwitch>(R"({"name": "Track", "size": [200, 100], "Image": {},
        "ToggleSwitch": {"background": "Track", "thumb": "Thumb", "thumbOffsetOn": [50, 0], "thumbOffsetOff": [-50, 0],
                         "backgroundColorOn": "#0f0", "backgroundColorDisabled": "#00f"},
        "children": [{"name": "Thumb", "Image": {}}]})");
    std::string heard;
    std::vector<ToggleSwitch::State> reportedIn;
    const auto presses = toggle.OnPressed.Subscribe([&] { heard += "pressed "; });
    const auto changes = toggle.OnValueChanged.Subscribe([&](bool on) {
        heard += on ? "on " : "off ";
        reportedIn.push_back(toggle.state());
    });

    stage.Tap("Track");
    // The first tap has only just set the thumb moving, so this one falls into the slide.
    stage.Tap("Track");
    EXPECT_EQ(heard, "pressed ") << "a moving switch ignores presses";
    stage.Wait(0.2);
    EXPECT_EQ(stage.Get("Thumb").anchoredPosition().x, 50);
    EXPECT_EQ(stage.Get<Image>("Track").color(), Color(0, 1, 0));

    toggle.SetInteractable(false);
    EXPECT_EQ(stage.Get<Image>("Track").color(), Color(0, 0, 1));
    // A disabled switch ignores the tap, so no second "pressed" is heard, but code can still turn
    // it, and SetIsOn reports that as usual.
    stage.Tap("Track");
    toggle.SetIsOn(false);
    stage.Wait(0.2);
    // Unlike SetIsOn, Set changes the value without telling the listeners: no second "on" follows
    // in the record.
    toggle.Set(true);
    stage.Wait(0.2);
    EXPECT_EQ(heard, "pressed on off ");
    EXPECT_TRUE(toggle.isOn());
    using enum ToggleSwitch::State;
    EXPECT_EQ(reportedIn, std::vector({TURNING_ON, TURNING_OFF})) << "each is reported before it comes to rest";
}

TEST(ToggleDropdown, OnlyOneIsOpenAndATouchOutsideClosesIt) {
    using State = ToggleDropdown::State;
    UiStage stage;
    // Each panel hangs 300 below its opener, and the openers stand 600 apart, so a tap on one
    // opener touches neither the other nor a panel.
    const auto make = [&](int x) -> ToggleDropdown& {
        return stage.Make<ToggleDropdown>(fmt::format(R"({{"name": "Opener", "position": [{}, 0], "size": [99, 99],
            "Button": {{}}, "ToggleDropdown": {{"button": "Opener", "arrow": "Arrow", "panel": "Panel"}},
            "children": [{{"name": "Arrow"}}, {{"name": "Panel", "position": [0, -300], "size": [200, 200]}}]}})",
                                                      x));
    };
    ToggleDropdown& left = make(-300);
    ToggleDropdown& right = make(300);
    // Both dropdowns use the same names for their parts, so the panel is looked up beneath its own
    // opener and not across the stage.
    SceneObject& panel = right.object().Get("Panel");
    stage.Step();
    stage.Tap(left.object().worldPosition());
    stage.Wait(0.3);
    EXPECT_EQ(left.state(), State::OPEN);

    stage.Tap(right.object().worldPosition());
    // The other dropdown counts as closed at once, without a wait, as soon as this one is tapped.
    EXPECT_EQ(left.state(), State::CLOSED);
    stage.Wait(0.3);
    EXPECT_EQ(right.object().Get("Arrow").rotation(), 180);
    // The drag goes from the middle to 50 along each axis, and the panel reaches 100, so it stays
    // inside and must not close it. The next drag starts in a corner, outside everything.
    stage.Drag(panel.worldPosition(), panel.worldPosition() + 50.0f);
    EXPECT_EQ(right.state(), State::OPEN);
    stage.Drag({5, 5}, {6, 6});
    stage.Wait(0.3);
    EXPECT_FALSE(panel.active());
}

namespace {

/// Sets its toggle from outside, as a dropdown of settings would.
class SettingDropdown : public ToggleDropdown {
public:
    using ToggleDropdown::SetToggle;
    std::string heard;

private:
    // Records what the dropdown learns about its toggles, in the form "Music false ", so that an
    // empty record proves silence.
    void OnToggleChanged(std::string_view name, bool isOn) override { heard += fmt::format("{} {} ", name, isOn); }
};

} // namespace

TEST(ToggleDropdown, SettingAToggleTellsNoOneAndLeavesItsOtherListeners) {
    UiStage stage;
    // The component has to be known by name before a template that mentions it is built.
    stage.runtime().templates().components().Add<SettingDropdown>("SettingDropdown");
    auto& dropdown = stage.Make<SettingDropdown>(R"({"name": "Opener", "size": [99, 99], "Button": {},
        "SettingDropdown": {"button": "Opener", "arrow": "Arrow", "panel": "Panel"},
        "children": [{"name": "Arrow"}, {"name": "Panel", "children": [{"name": "Music", "Toggle": {}}]}]})");
    stage.Step();
    auto& toggle = dropdown.object().Get<Toggle>("Panel/Music");
    int heardElsewhere = 0;
    const auto listening = toggle.OnValueChanged.Subscribe([&](bool) { ++heardElsewhere; });

    dropdown.SetToggle("Music", true);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(dropdown.heard, "");
    EXPECT_EQ(heardElsewhere, 0);
    // Changing the toggle directly is heard by both. The single count also shows that SetToggle
    // kept quiet without removing the other listener.
    toggle.SetIsOn(false);
    EXPECT_EQ(dropdown.heard, "Music false ");
    EXPECT_EQ(heardElsewhere, 1) << "a listener of its own, such as its click sound, still hears it";
}

TEST(LongPressDetector, TellsOncePerPressUnlessThePointerLeaves) {
    UiStage stage;
    auto& detector = stage.Make<LongPressDetector>(R"({"size": [99, 99], "touchable": true, "LongPressDetector": {}})");
    const Vec2 middle = detector.object().worldPosition();
    int count = 0;
    const auto counting = detector.OnLongPress.Subscribe([&] { ++count; });

    stage.Send(input::PointerMove{middle});
    stage.Send(input::PointerDown{middle});
    // Just short of the time a long press takes. The three seconds after it are far beyond that,
    // yet the count stops at one, so holding on does not repeat it.
    stage.Wait(0.9);
    EXPECT_EQ(count, 0);
    stage.Wait(3);
    EXPECT_EQ(count, 1);

    stage.Send(input::PointerUp{middle});
    stage.Send(input::PointerDown{middle});
    // Leaves the detector right after the second press. The pointer is still down for the whole
    // wait, but the press no longer counts.
    stage.Send(input::PointerMove{{5, 5}});
    stage.Wait(3);
    EXPECT_EQ(count, 1);
}

TEST(SoundPlayers, AControlIsHeardEvenWhenItsClickHidesIt) {
    // The bare button is the counterproof: without a sound player the recording has to stay
    // silent.
    const std::pair<const char*, bool> cases[] = {{R"("Button": {}, "MenuButtonSoundPlayer": {"soundID": ""})", true},
                                                  {R"("Toggle": {"isOn": true}, "MenuToggleSoundPlayer": {})", true},
                                                  {R"("Button": {})", false}};
    for (const auto& [components, heard] : cases) {
        UiStage stage;
        foundation::Config::instance().Load();
        stage.root().AddComponent<foundation::SoundEffectManager>().Init();
        SceneObject& control = stage.Build(fmt::format(R"({{"size": [99, 99], {}}})", components));
        // Declared outside the branch so that the subscription still exists when the tap comes.
        // For the toggle there is no Button, and it stays empty.
        Subscription hiding;
        if (auto* button = control.GetComponent<Button>())
            hiding = button->OnClick.Subscribe([&] { control.SetActive(false); });

        Audio& audio = stage.runtime().audio();
        audio.StartRecording();
        stage.Tap(control.worldPosition());
        stage.Wait(0.2);
        // Looks for a single sample above 0.01, so the test does not depend on which sound is
        // played.
        EXPECT_EQ(std::ranges::any_of(audio.recording(), [](float sample) { return sample > 0.01f; }), heard)
            << components;
    }
}
