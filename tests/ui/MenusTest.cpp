/*
 * Runs the screen and popup managers on a small set of menus written to a temporary folder. The
 * menus and the callbacks of their openers write each event into one shared diary, which the tests
 * empty and compare, so the order of events is checked along with the events. The fixture
 * registers the menu components, builds the managers with their fader and busy overlay, and
 * initialises them. From there the tests cover the two stacks, failed creation, input that must
 * not pass through, and transitions.
 */
#include "engine/text/Text.h"
#include "support/LogWatch.h"
#include "support/stages/UiStage.h"
#include "ui/effects/BusyOverlay.h"
#include "ui/effects/Fader.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"
#include "ui/menus/TransitioningScreen.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace ui;
using testing::ElementsAre;

namespace {

/// What happened to the screens and popups, in order.
struct Diary {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    Shared<Diary>().lines.push_back(std::move(line));
}

// Adds the diary to a kind of menu given as the base, so that screens and popups write their lines
// in the same form, such as "game show".
template <typename Menu>
class Noting : public Menu {
    // The result is not used. The lookup makes creation fail for a template without the button,
    // which is what "partless" is there for.
    void OnInit() override { this->object().Get("ButtonGo"); }
    // The optional text is joined on directly: "ing" turns the line into "showing", and without
    // parameters it stays "show".
    void OnShow(const Params& params) override { Write("show" + params.Get<std::string>("text")); }
    void OnHide() override { Write("hide"); }
    void OnButtonClicked(std::string_view button) override { Write(button); }
    void Write(std::string_view what) { Note(fmt::format("{} {}", this->object().name(), what)); }
};

class NotingScreen : public Noting<MenuScreen> {
public:
    using MenuScreen::Leave;
    // Lets a test make the screen refuse to go back.
    bool OnBackNavigation() override { return mayLeave; }
    bool mayLeave = true;

private:
    // The screen answers to the release of Escape, while the popup below closes on the press. One
    // stroke could therefore reach both, which a later test rules out.
    void Update(const FrameTime&) override { MapEscape(Stroke::RELEASE, "ButtonBack"); }
};

class NotingPopup : public Noting<Popup> {
    void OnUpdate() override {
        if (TakeKey(Key::ESCAPE, Stroke::PRESS))
            Close();
    }
};

class SlidingScreen : public Noting<TransitioningScreen> {
public:
    using TransitioningScreen::AnimateEnterTransition;
    using TransitioningScreen::AnimateExitTransition;
    // No real progress is negative, so -1 means that nothing has been shown yet.
    float shown = -1;

private:
    void AnimateTransition(float progress) override { shown = progress; }
};

// The second "game" is deliberate: the registry ends there, so "afterTheRepeat" is never known.
// The create and destroy words are spelled in several ways on purpose, as all of them have to be
// understood.
constexpr std::pair<const char*, const char*> FILES[] = {
    {"JSON/UI/Screens.json", R"({"screens": {
        "worldSelection": {"prefab": "Screen"},
        "game": {"prefab": "Screen", "create": "ON_SHOW", "destroy": "on-hide"},
        "missing": {"prefab": "Nowhere", "create": "show"},
        "partless": {"prefab": "Partless", "create": "show"},
        "game": {"prefab": "Partless"},
        "afterTheRepeat": {"prefab": "Screen"}}})"},
    {"JSON/UI/Popups.json", R"({"popups": {
        "a": {"prefab": "Popup"},
        "b": {"prefab": "Popup", "create": "show", "destroy": "hide"},
        "message": {"prefab": "Message"},
        "wrongKind": {"prefab": "Screen", "create": "show"}}})"},
    {"Screen.json", R"({"NotingScreen": {}, "children": [{"name": "ButtonGo", "size": [99, 99], "Button": {}}]})"},
    {"Partless.json", R"({"NotingScreen": {}})"},
    {"Popup.json", R"({"NotingPopup": {}, "children": [{"name": "ButtonGo"}]})"},
    {"Message.json", R"({"GenericPopup": {}, "children": [
        {"name": "Title", "Text": {"text": "As authored"}}, {"name": "TitleNoBody", "Text": {}},
        {"name": "Body", "Text": {}}, {"name": "Detail", "Text": {}}, {"name": "ButtonClose", "Button": {}},
        {"name": "ButtonConfirm", "Button": {}, "children": [{"name": "Yes", "Text": {}}]},
        {"name": "ButtonCancel", "Button": {}, "size": [99, 99], "position": [0, -300]}]})"},
};

class Menus : public testing::Test {
protected:
    // The files have to exist before the managers' Init reads them, and the components before a
    // template names them. Emptying the diary at the end removes what the setup itself wrote.
    Menus() {
        for (const auto& [path, text] : FILES)
            WriteFile(resources / path, text);
        support::ExpectWarning("\"game\" is registered twice");
        ComponentRegistry& components = stage.runtime().templates().components();
        components.Add<NotingScreen>("NotingScreen");
        components.Add<NotingPopup>("NotingPopup");
        stage.Build(R"({"anchor": "stretch", "children": [
            {"name": "Screens", "anchor": "stretch", "ScreenManager": {}},
            {"name": "Fader", "Image": {}, "CanvasGroup": {}, "Fader": {}},
            {"name": "Popups", "anchor": "stretch", "PopupManager": {}, "children": [
                {"name": "Background", "anchor": "stretch", "touchable": true, "Image": {}},
                {"name": "PopupsContainer", "anchor": "stretch"}]},
            {"name": "Busy", "anchor": "stretch", "CanvasGroup": {}, "BusyOverlay": {}}]})");
        screens().Init();
        popups().Init();
        TakeDiary();
    }

    static ScreenManager& screens() { return ScreenManager::instance(); }
    static PopupManager& popups() { return PopupManager::instance(); }
    // The cast holds because the screens that can be created here come from Screen.json, whose
    // component is a NotingScreen. One has to be showing.
    static NotingScreen& screen() { return static_cast<NotingScreen&>(*screens().GetCurrentScreen()); }
    // Hands over the lines and leaves the diary empty, so that a test compares only what came
    // after the last call.
    static std::vector<std::string> TakeDiary() { return std::exchange(Shared<Diary>().lines, {}); }
    // Makes a callback that writes who was answered and how. The title in the result, if there is
    // one, is joined on, so "asked" with "?" gives "asked confirmed?".
    static Popup::ClosedCallback Opener(std::string name) {
        return [name](bool canceled, const Params& result) {
            Note(fmt::format("{} {}{}", name, canceled ? "cancelled" : "confirmed", result.Get<std::string>("title")));
        };
    }
    // Needs a popup that is showing; the pointer is used without a check.
    static void ClosePopup() { popups().GetCurrentPopup()->Close(); }

    TemporaryFolder resources;
    support::UiStage stage{resources.path()};
};

} // namespace

// Text counts as std::string however it was handed in, be it a literal or a view. A number asked
// for as another type throws instead of being converted.
TEST(Params, GivesValuesAsTheTypeTheyWereStoredAs) {
    const Params params{{"coins", 5}, {"name", "Ada"}, {"view", std::string_view("Bo")}};
    EXPECT_EQ(params.Get<int>("coins"), 5);
    EXPECT_EQ(params.Get<std::string>("name") + params.Get<std::string>("view"), "AdaBo");
    EXPECT_EQ(params.Get("absent", 7), 7);
    EXPECT_THROW(params.Get<bool>("coins"), std::logic_error);
}

TEST(MenuProperties, KeywordsIgnoreCaseAndSeparators) {
    EXPECT_EQ(ParseCreationMode("ON_INIT_OR_LEVEL_UNLOADED"), CreationMode::ON_INIT_OR_LEVEL_UNLOADED);
    EXPECT_EQ(ParseCreationMode("Level Started"), CreationMode::ON_LEVEL_LOADED);
    // A word that only makes sense for destruction is not an error here: creation falls back to
    // its default.
    EXPECT_EQ(ParseCreationMode("hide"), CreationMode::ON_INIT);
    EXPECT_EQ(ParseDestructionMode("on-level-ended"), DestructionMode::ON_LEVEL_UNLOADED);
    EXPECT_EQ(ParseDestructionMode(""), DestructionMode::ON_QUIT);
}

TEST_F(Menus, ScreensAreCreatedAndDestroyedAsRegistered) {
    EXPECT_FALSE(screens().GetScreen("worldSelection")->running());
    EXPECT_FALSE(screens().GetScreen("game"));
    screens().SetScreen("worldSelection", {{"text", "ing"}});
    screens().SetScreen("game");
    // The reference turns empty when the screen is destroyed, which is how the test notices it.
    const Ref<MenuScreen> game = screens().GetCurrentScreen();
    screens().SetScreen("worldSelection");
    screens().Back();
    stage.Step();
    EXPECT_TRUE(game && game->running()) << "being covered does not destroy it";

    EXPECT_TRUE(screens().Back());
    // Destruction waits for the next frame, so the reference can only be checked after a step.
    stage.Step();
    EXPECT_FALSE(game);
    EXPECT_FALSE(screens().Back());
    // A new screen is hidden once before the old one goes, hence the first "game hide". "ing"
    // appears only once: coming back to a screen does not hand it the text it was first shown
    // with.
    EXPECT_THAT(TakeDiary(), ElementsAre("worldSelection showing", "game hide", "worldSelection hide", "game show",
                                         "game hide", "worldSelection show", "worldSelection hide", "game show",
                                         "game hide", "worldSelection show"));
}

TEST_F(Menus, ANameRegisteredTwiceEndsTheRegistryThere) {
    // "missing" and "partless" are listed although neither can be created, for that only shows
    // when they are asked for.
    EXPECT_THAT(screens().registry().names(), ElementsAre("worldSelection", "game", "missing", "partless"));
}

TEST_F(Menus, AScreenStacksOnItselfMayRefuseToGoAndIsForgottenByAReset) {
    screens().SetScreen("game");
    screens().SetScreen(screens().currentScreenName());
    screen().mayLeave = false;
    // A refusal still counts as handled, so the answer is true although the screen stays and the
    // stack is unchanged.
    EXPECT_TRUE(screens().Back());
    EXPECT_TRUE(screens().canNavigateBack());
    screen().mayLeave = true;
    // Both entries of the stack are the same screen, which is destroyed on hiding. Going back
    // hides it and needs it again at once.
    screens().Back();
    stage.Step();
    EXPECT_TRUE(screen().running()) << "it is made again";

    // Showing a screen with a reset drops everything beneath it, so there is nothing left to go
    // back to.
    screens().SetScreen("worldSelection", Navigation::RESET);
    EXPECT_FALSE(screens().Back());
    screens().Close();
    EXPECT_EQ(screens().currentScreenName(), "");
}

TEST_F(Menus, WhatCannotBeCreatedIsLoggedAndChangesNothing) {
    screens().SetScreen("worldSelection");
    popups().Show("a", Opener("opener"));
    TakeDiary();
    for (const char* name : {"missing", "partless", "wrongKind"})
        support::ExpectWarning(fmt::format("Could not create '{}'", name));
    // A reset would clear the stack, so the failure has to be noticed before anything is hidden or
    // dropped.
    for (const char* name : {"missing", "partless", "unknown", ""})
        EXPECT_FALSE(screens().SetScreen(name, Navigation::RESET));
    for (const char* name : {"wrongKind", "unknown"})
        EXPECT_FALSE(popups().Show(name, Opener("never"), {}, Navigation::RESET));
    stage.Step();

    EXPECT_EQ(screens().currentScreenName(), "worldSelection");
    // Only worldSelection is left here: a screen that failed halfway leaves no remains behind.
    EXPECT_EQ(stage.Get("Screens").children().size(), 1u);
    ClosePopup();
    // The popup from before is still on top and still answers its own opener, and the callbacks of
    // the failed ones were never called.
    EXPECT_THAT(TakeDiary(), ElementsAre("a hide", "opener cancelled"));
}

TEST_F(Menus, LeavingFadesOutAndThenGoesBackOrHome) {
    screens().SetScreen("game");
    screen().Leave();
    // The screen changes only when the fade is done: not yet after four frames, but after nine.
    stage.Step(4);
    EXPECT_EQ(screens().currentScreenName(), "game");
    stage.Step(5);
    // The stack held nothing beneath "game", so leaving leads to worldSelection as the home
    // screen.
    EXPECT_EQ(screens().currentScreenName(), "worldSelection");
    EXPECT_FALSE(screens().canNavigateBack());
    EXPECT_TRUE(Fader::instance().showing());

    // The destination does not exist, so no new screen will come to lift the darkness. The fader
    // has to clear by itself.
    screen().Leave({"unknown"});
    stage.Wait(0.5);
    EXPECT_FALSE(Fader::instance().object().active()) << "the player is not left in the dark";
}

TEST_F(Menus, PopupsAndTheBusyOverlayKeepTouchesAndKeysFromTheScreen) {
    screens().SetScreen("worldSelection");
    // Tries both ways into the screen, a tap on its button and a stroke of Escape, and returns
    // only what these two caused.
    const auto tapAndEscape = [&] {
        TakeDiary();
        stage.Tap("Screens/worldSelection/ButtonGo");
        stage.Stroke(Key::ESCAPE);
        return TakeDiary();
    };
    popups().Show("a");
    // The popup has only just opened and does not take Escape yet either, or "a hide" would stand
    // here.
    EXPECT_THAT(tapAndEscape(), ElementsAre());
    stage.Wait(1);
    EXPECT_EQ(stage.Get<Image>("Background").alpha(), 0.75f);

    BusyOverlay::instance().Show();
    // Shown twice but hidden once below: the calls are not counted, and a single Hide uncovers
    // everything.
    BusyOverlay::instance().Show();
    // By now the popup is fully open, so its silence is due to the overlay, which keeps keys from
    // popups too.
    EXPECT_THAT(tapAndEscape(), ElementsAre());
    BusyOverlay::instance().Hide();
    stage.Send(input::KeyDown{Key::ESCAPE});
    stage.Send(input::KeyUp{Key::ESCAPE});
    EXPECT_THAT(TakeDiary(), ElementsAre("a hide")) << "the release of the same stroke is not the screen's";

    EXPECT_THAT(tapAndEscape(), ElementsAre("worldSelection ButtonGo", "worldSelection ButtonBack"));
    stage.Wait(2);
    EXPECT_EQ(stage.Get<Image>("Background").alpha(), 0);
}

TEST_F(Menus, ThePopupBeneathReturnsBeforeTheCallbackAndKeepsItsOwn) {
    popups().Show("a", Opener("first"), {{"text", "ing"}});
    popups().Show("b", Opener("second"));
    TakeDiary();
    ClosePopup();
    // Popup "b" is destroyed on hiding, and the manager has forgotten it as soon as it is closed.
    EXPECT_FALSE(popups().GetPopup("b"));
    ClosePopup();
    // "a" is showing again before the second opener is answered, so a callback already finds the
    // popup beneath in place.
    EXPECT_THAT(TakeDiary(), ElementsAre("b hide", "a show", "second cancelled", "a hide", "first cancelled"));

    popups().Show("a");
    ClosePopup();
    EXPECT_THAT(TakeDiary(), ElementsAre("a show", "a hide")) << "the earlier opener is not called again";
}

TEST_F(Menus, APopupStackedOnItselfAnswersEachOpenerOnce) {
    // Covers both lifetimes: "a" stays in existence when hidden, while "b" is destroyed and has to
    // be made anew.
    for (const char* name : {"a", "b"}) {
        popups().Show(name, Opener("first"));
        popups().Show(name, Opener("second"));
        ClosePopup();
        ClosePopup();
        auto answers = TakeDiary();
        // Drops the lines about showing and hiding, which are not the point here.
        std::erase_if(answers, [](const std::string& line) { return !line.ends_with("cancelled"); });
        EXPECT_THAT(answers, ElementsAre("second cancelled", "first cancelled"));
    }
}

TEST_F(Menus, ResettingOrClosingThePopupStackCallsNobody) {
    popups().Show("a", Opener("never"));
    // The reset removes "a" together with its opener, who gets no answer. "b" has none to call, so
    // closing it is silent as well.
    popups().Show("b", {}, {}, Navigation::RESET);
    ClosePopup();
    EXPECT_FALSE(popups().Back());
    popups().Show("a", Opener("never"));
    popups().Close();
    EXPECT_FALSE(popups().showing());
    EXPECT_THAT(TakeDiary(), testing::Not(testing::Contains("never cancelled")));
}

TEST_F(Menus, TheMessagePopupShowsWhatItIsGivenAndHandsItBack) {
    popups().Show("message", Opener("plain"));
    EXPECT_EQ(stage.Get<Text>("Title").text(), "As authored");
    // Nothing was given for the detail, so its object is hidden, not merely left empty.
    EXPECT_FALSE(stage.Get("Detail").active());
    stage.Tap("ButtonCancel");

    // A detail such as a path keeps the authored texts, and is shown as it is.
    popups().Show("message", Opener("detailed"), {{"detail", "/a/<b>b</b>"}}, Navigation::PUSH, true);
    EXPECT_EQ(stage.Get<Text>("Title").text(), "As authored");
    EXPECT_TRUE(stage.Get("ButtonCancel").active());
    EXPECT_EQ(stage.Get<Text>("Detail").text(), "/a/<b>b</b>");
    // With rich text off, the tags in the path appear as characters and are not read as markup.
    EXPECT_FALSE(stage.Get<Text>("Detail").richText());
    stage.Tap("ButtonCancel");

    popups().Show("message", Opener("asked"), {{"title", "?"}, {"confirm", "Sure"}}, Navigation::PUSH, true);
    // A title without a body goes to a text of its own, and the usual title and body are hidden.
    // The label for confirming lands on the text inside its button.
    EXPECT_EQ(stage.Get<Text>("TitleNoBody").text(), "?");
    EXPECT_EQ(stage.Get<Text>("Yes").text(), "Sure");
    EXPECT_FALSE(stage.Get("Title").active() || stage.Get("Body").active() || stage.Get("ButtonCancel").active());
    stage.Stroke(Key::RETURN);

    popups().Show("message", Opener("told"), {{"title", "!"}, {"body", "Text"}});
    EXPECT_TRUE(stage.Get("Title").active() && stage.Get("Body").active());
    EXPECT_FALSE(stage.Get("TitleNoBody").active());
    // This popup was opened without the final true, so it needs a moment before it listens to
    // keys.
    stage.Wait(0.3);
    stage.Stroke(Key::ESCAPE);
    // The title comes back in the result: "?" and "!" end the last two lines, while the first two
    // popups, given no title, return none.
    EXPECT_THAT(TakeDiary(),
                ElementsAre("plain cancelled", "detailed cancelled", "asked confirmed?", "told cancelled!"));
}

TEST_F(Menus, ATransitionRunsToItsEndAndCallsBackOnce) {
    auto& sliding = stage.root().CreateChild("Sliding").AddComponent<SlidingScreen>();
    // Starts the exit from within the callback of the entry, with no duration, the case in which
    // one transition could swallow the other or call back twice.
    sliding.AnimateEnterTransition(
        [&] {
            sliding.AnimateExitTransition(
                {}, [] { Note("gone"); }, 0);
        },
        0.99f);
    // Progress is even: 0.5 / 0.99 is about 0.505, within the tolerance. The 0.99 lets the entry
    // end on the last frame of the full second.
    stage.Wait(0.5);
    EXPECT_NEAR(sliding.shown, 0.5, 0.01);
    stage.Wait(0.5);
    // The entry shows its exact end, and the exit that its callback asks for must not overwrite it
    // in the same frame.
    EXPECT_EQ(sliding.shown, 1);
    stage.Step(3);
    EXPECT_EQ(sliding.shown, 0);
    EXPECT_THAT(TakeDiary(), ElementsAre("gone"));
}
