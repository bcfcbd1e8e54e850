/*
 * Sends pointer, wheel and key input to the controls of one form and checks their values, clicks
 * and scroll positions. The fixture builds the form anew for each test from JSON and counts the
 * clicks on Button and Row together. Input goes through the same dispatch for every control, so
 * the tests also cover what happens when controls overlap, are clipped or are destroyed in the
 * middle of a gesture.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/controls/Button.h"
#include "engine/controls/Dropdown.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "engine/controls/TextInput.h"
#include "engine/controls/Toggle.h"
#include "engine/text/Text.h"
#include "support/stages/Stage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Controls find their parts by name, so the names have to match the references. The list's content
// is 4000 high in a view of 400, which the scrolling tests rely on.
constexpr std::string_view FORM = R"({"name": "Form", "anchor": "stretch", "CanvasGroup": {}, "children": [
    {"name": "Button", "position": [0, 800], "size": [400, 100], "Button": {}},
    {"name": "Toggle", "position": [0, 650], "size": 100, "Toggle": {"on": "Tick"}, "children": [{"name": "Tick"}]},
    {"name": "Slider", "position": [0, 500], "size": [400, 100], "children": [{"name": "Knob"}],
     "Slider": {"max": 10, "wholeNumbers": true, "handle": "Knob"}},
    {"name": "Range", "position": [0, 350], "size": [400, 100], "children": [{"name": "Low"}, {"name": "High"}],
     "RangeSlider": {"max": 10, "low": 2, "high": 8, "wholeNumbers": true, "lowHandle": "Low", "highHandle": "High"}},
    {"name": "Dropdown", "position": [0, 200], "size": [400, 100], "Text": {},
     "Dropdown": {"options": ["One", "Two", "Three"], "label": "Dropdown", "list": "Menu", "itemTemplate": "Item"},
     "children": [{"name": "Menu", "active": false, "anchor": "stretch-bottom", "pivot": "top", "size": [0, 600],
        "ScrollView": {"content": "Items"},
        "children": [{"name": "Items", "anchor": "stretch-top", "VerticalLayout": {"fit": true}}]}]},
    {"name": "Field", "position": [0, 50], "size": [400, 100],
     "TextInput": {"label": "Typed", "caret": "Caret", "characterLimit": 5},
     "children": [{"name": "Typed", "anchor": "stretch", "Text": {"align": "left"}, "children": [{"name": "Caret"}]}]},
    {"name": "List", "anchor": "bottom", "size": [400, 400], "RectMask": {},
     "ScrollView": {"content": "Rows", "scrollbar": "Thumb"},
     "children": [{"name": "Rows", "anchor": "stretch-top", "size": [0, 4000], "children": [
        {"name": "Row", "anchor": "top", "position": [0, -200], "size": [400, 100], "Button": {}}]},
        {"name": "Track", "anchor": "stretch-right", "size": [10, 0], "children": [{"name": "Thumb", "anchor": "stretch"}]}]}]})";

/// Writes down the pointer events it gets.
class Handle : public Component, public PressHandler, public DragHandler, public HoverHandler {
public:
    // Each event adds one word and a space, so the order of a whole gesture can be compared as a
    // single string.
    std::string diary;

private:
    void OnPointerEnter(const PointerEvent&) override { diary += "enter "; }
    void OnPointerExit(const PointerEvent&) override { diary += "exit "; }
    void OnPointerDown(const PointerEvent&) override { diary += "down "; }
    void OnPointerUp(const PointerEvent&) override { diary += "up "; }
    void OnPointerClick(const PointerEvent&) override { diary += "click "; }
    void OnBeginDrag(const PointerEvent&) override { diary += "begin "; }
    void OnDrag(const PointerEvent&) override { diary += "drag "; }
    void OnEndDrag(const PointerEvent&) override { diary += "end "; }
};

/// The game's fonts, and a row for the dropdown.
struct FormResources {
    FormResources() {
        std::filesystem::create_directory_symlink(support::BuildFolder() / "resources/Fonts", folder.path() / "Fonts");
        WriteFileAtomically(folder.path() / "Item.json",
                            R"({"size": [400, 100], "Button": {}, "children": [{"name": "Label", "Text": {}}]})");
    }

    TemporaryFolder folder;
};

// Bases are constructed in this order, so the folder and its files exist before Stage is given the
// path, and they are removed only after Stage is gone.
class Controls : public testing::Test, private FormResources, public support::Stage {
protected:
    Controls() : Stage(folder.path()) {
        Build(FORM);
        for (const char* name : {"Button", "Row"})
            m_subscriptions.push_back(Get<Button>(name).OnClick.Subscribe([this] { ++m_clicks; }));
    }

    // The share runs from 0 at the left edge to 1 at the right, and may go beyond to aim outside.
    Vec2 At(std::string_view path, float share = 0.5f) { return Get(path).worldRect().PointAt({share, 0.5f}); }
    float scrolled() { return Get("Rows").anchoredPosition().y; }

    std::vector<Subscription> m_subscriptions;
    int m_clicks = 0;
};

} // namespace

TEST_F(Controls, AButtonClicksOnlyWhenUsableAndReleasedOverIt) {
    Tap("Button");
    EXPECT_EQ(m_clicks, 1);

    // Each attempt from here on has one reason not to click: released elsewhere, the wrong button,
    // a group that is not interactable, a group that lets touches through, and a cover on top.
    // Every setting is put back before the next attempt, and the cover comes last because it
    // stays.
    Drag(At("Button"), At("Toggle"));
    Send(input::PointerDown{At("Button"), PointerButton::SECONDARY});
    Send(input::PointerUp{At("Button"), PointerButton::SECONDARY});
    Get<CanvasGroup>("Form").SetInteractable(false);
    Tap("Button");
    Get<CanvasGroup>("Form").SetInteractable(true);
    Get<CanvasGroup>("Form").SetBlocksTouches(false);
    Tap("Button");
    Get<CanvasGroup>("Form").SetBlocksTouches(true);
    Build(R"({"anchor": "stretch", "touchable": true})");
    Tap("Button");
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Controls, AButtonMayDestroyItselfWhenClicked) {
    m_subscriptions.push_back(Get<Button>("Button").OnClick.Subscribe([this] { Get("Form").Destroy(); }));
    // The point is taken beforehand because the button no longer exists at the second tap, which
    // must hit nothing.
    const Vec2 point = At("Button");
    Tap(point);
    Tap(point);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Controls, ADragEndsWithoutAClickWhenInputIsCancelled) {
    auto& handle = Build(R"({"size": 300, "touchable": true})").AddComponent<Handle>();
    const Vec2 start = handle.object().worldPosition();
    // Moving by 5 is too little to begin a drag and moving by 50 is enough, which is why the diary
    // holds a single begin and a single drag.
    Send(input::PointerDown{start, PointerButton::PRIMARY, 1});
    Send(input::PointerMove{start + 5.0f, 1});
    Send(input::PointerMove{start + 50.0f, 1});
    EXPECT_EQ(runtime().input().touchCount(), 1);
    EXPECT_EQ(runtime().input().pointerPosition(), start + 50.0f);

    // Cancelling closes the press, the drag and the hover at once. The release that still follows
    // for the same pointer must add nothing to the diary.
    Send(input::Cancel{});
    Send(input::PointerUp{start, PointerButton::PRIMARY, 1});
    EXPECT_EQ(handle.diary, "enter down begin drag up end exit ");
    EXPECT_FALSE(runtime().input().pointerHeld());
}

TEST_F(Controls, AKeyStrokeWithinOneFrameIsSeenInThatFrameOnly) {
    const Input& input = runtime().input();
    // A key that goes down and up within one frame counts as pressed and released but no longer as
    // held, so short strokes are not lost.
    Stroke(Key::ESCAPE);
    EXPECT_TRUE(input.KeyPressed(Key::ESCAPE) && input.KeyReleased(Key::ESCAPE) && !input.KeyHeld(Key::ESCAPE));
    Send(input::KeyDown{Key::UP});
    Step();
    EXPECT_TRUE(!input.KeyReleased(Key::ESCAPE) && !input.KeyPressed(Key::UP) && input.KeyHeld(Key::UP));
}

TEST_F(Controls, ToggleAndSlidersFollowThePointer) {
    Tap("Toggle");
    EXPECT_TRUE(Get<Toggle>("Toggle").isOn() && Get("Tick").active());

    // A share of 0.68 of 10 is 6.8, which rounds to 7, and the knob stands at the rounded value,
    // not under the pointer.
    Drag(At("Slider", 0.1f), At("Slider", 0.68f));
    EXPECT_EQ(Get<Slider>("Slider").value(), 7);
    EXPECT_NEAR(Get("Knob").worldPosition().x, At("Slider", 0.7f).x, 0.01);

    const auto& range = Get<RangeSlider>("Range");
    // The low handle starts at 2 and is pulled past the right end, but it stops at the high one,
    // giving 8 and 8. With both on the same spot, a drag to the left has to take the low handle,
    // which gives 3 and 8.
    Drag(At("Range", 0.2f), At("Range", 1.5f));
    EXPECT_EQ(Vec2(range.low(), range.high()), Vec2(8, 8));
    Drag(At("Range", 0.8f), At("Range", 0.3f));
    EXPECT_EQ(Vec2(range.low(), range.high()), Vec2(3, 8));
}

TEST_F(Controls, ADropdownOpensAboveTheRestAndClosesOnAChoiceOrAClickBesideIt) {
    const auto& dropdown = Get<Dropdown>("Dropdown");
    Tap("Dropdown");
    // Rows are named after the template and counted from 0, so Item2 is "Three".
    Tap("Item2");
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(dropdown.object().GetComponentInChildren<Text>()->text(), "Three");

    Tap("Dropdown");
    // The tap beside the open list only closes it, and the button underneath must not get it as a
    // click.
    Tap("Button");
    EXPECT_FALSE(dropdown.open());
    EXPECT_EQ(m_clicks, 0);

    // Destroying the form must take the open list along, wherever it hangs, so that the root ends
    // up empty.
    Tap("Dropdown");
    Get("Form").Destroy();
    Step();
    EXPECT_TRUE(root().children().empty());
}

TEST_F(Controls, ATextFieldEditsWholeCharactersAndKeepsItsKeysToItself) {
    const auto& field = Get<TextInput>("Field");
    std::string ended;
    m_subscriptions.push_back(
        Get<TextInput>("Field").OnEndEdit.Subscribe([&](const std::string& text) { ended = text; }));
    Send(input::TextTyped{"ignored"});
    Tap("Field");
    // The stray byte and the tab are dropped, and the five characters of the limit end after the
    // b.
    Send(input::TextTyped{"Zo\xff\të<b>!"});
    EXPECT_EQ(field.text(), "Zoë<b");

    // The field keeps the key to itself, so the game sees no release. With the caret before the b,
    // DELETE removes it; one step further left, BACKSPACE takes the whole ë, two bytes, and leaves
    // "Zo<". The tap at the left edge puts the caret in front, so the é comes first.
    Stroke(Key::LEFT);
    EXPECT_FALSE(runtime().input().KeyReleased(Key::LEFT));
    Stroke(Key::DELETE);
    Stroke(Key::LEFT);
    Stroke(Key::BACKSPACE);
    Tap(At("Field", 0.001f));
    Send(input::TextTyped{"é"});
    Stroke(Key::RETURN);
    EXPECT_EQ(ended, "éZo<");
    EXPECT_FALSE(field.focused());
}

TEST_F(Controls, ATextFieldLimitsTypingInUtf16UnitsButKeepsALongerTextItIsGiven) {
    auto& field = Get<TextInput>("Field");
    Tap("Field");
    // An emoji takes two units: a, emoji and b make four, the second emoji would make six and is
    // skipped, and the c still fits as the fifth.
    Send(input::TextTyped{"a\U0001F600b\U0001F600c"});
    EXPECT_EQ(field.text(), "a\U0001F600bc") << "a second emoji would make six units of five";

    field.SetText("longer than five");
    EXPECT_EQ(field.text(), "longer than five");
    Send(input::TextTyped{"!"});
    EXPECT_EQ(field.text(), "longer than five");
}

TEST_F(Controls, AListTakesADragOverFromItsButtonAndCoasts) {
    // Eight units are too short for a drag, so the button gets its click and the list stays. With
    // 200 the list takes over the gesture, and the button must not click on release.
    Drag(At("Row"), At("Row") + Vec2(0, 8));
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(scrolled(), 0);

    Drag(At("Row"), At("Row") + Vec2(0, 200));
    EXPECT_EQ(m_clicks, 1);
    const float atRelease = scrolled();
    // After the release the list runs on by more than 100 and then comes to a full stop, with no
    // creeping remainder in its velocity.
    Wait(4);
    EXPECT_GT(scrolled(), atRelease + 100);
    EXPECT_EQ(Get<ScrollView>("List").velocity(), Vec2(0));

    // The row is clipped away now, so it cannot be hit.
    Tap("Row");
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Controls, AListsTrackShowsWhileThereIsMoreThanTheViewHolds) {
    // The view shows 400 of 4000, a tenth, so the thumb is a tenth of the 400 track: 40. Once the
    // content is only 300 high it fits, and the whole track is hidden while the thumb itself stays
    // active.
    Send(input::Wheel{At("List"), {0, -1}});
    Wait(1);
    SceneObject& track = Get("Track");
    EXPECT_TRUE(track.active());
    EXPECT_NEAR(Get("Thumb").worldRect().height(), 40, 0.5);
    Get("Rows").SetSizeDelta({0, 300});
    Send(input::Wheel{At("List"), {0, 1}});
    Wait(1);
    EXPECT_FALSE(track.active());
    EXPECT_TRUE(Get("Thumb").active());
}

TEST_F(Controls, AListSpringsBackAndTheWheelStopsAtItsEnds) {
    // Pulling down at the top drags the content past its start, hence the negative position, and
    // it returns to 0 by itself.
    Drag(At("List"), At("List") - Vec2(0, 300));
    EXPECT_LT(scrolled(), -50);
    Wait(2);
    EXPECT_NEAR(scrolled(), 0, 0.1);

    // A turn far beyond the end stops exactly there, where verticalPosition is 0. Reveal then goes
    // back up to 200, the distance of the row from the top of the content.
    Send(input::Wheel{At("List"), {0, -100}});
    Wait(1);
    EXPECT_NEAR(Get<ScrollView>("List").verticalPosition(), 0, 1e-4);
    Get<ScrollView>("List").Reveal(Get("Row"));
    EXPECT_NEAR(scrolled(), 200, 0.1);
}
