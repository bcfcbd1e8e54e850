/*
 * Drives a small screen through the same text commands that a client would send, and checks
 * clicks, object states, answers and pixels. The fixture builds the screen when the driver starts
 * the game and records the path of each button that is clicked. Send returns the error of one
 * command, and Play expects a series of them to succeed.
 */
#include "drive/Driver.h"

#include "drive/Protocol.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/scene/Scene.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/time/Clock.h"
#include "support/Pixels.h"

#include <sstream>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Each part serves a case: Locked takes no clicks, Ghost is invisible through its parent, Row 20
// lies outside the part of the list that is shown, and Popup, once active, covers everything
// before it. Two buttons are named Close, so a bare name can be ambiguous.
constexpr std::string_view SCREEN = R"({"name": "Screen", "anchor": "stretch", "children": [
    {"name": "Play", "anchor": "top-left", "size": [400, 100], "Button": {}, "Image": {"color": "#00ff00"},
     "children": [{"name": "Caption", "size": [40, 60], "Text": {"text": "Play"}}]},
    {"name": "Locked", "position": [0, 600], "size": 100, "Button": {"interactable": false}},
    {"name": "Close", "position": [0, 400], "size": 100, "Button": {}},
    {"name": "Faded", "CanvasGroup": {"alpha": 0}, "children": [{"name": "Ghost", "size": 10}]},
    {"name": "Field", "position": [0, 200], "size": [400, 100], "TextInput": {"label": "Typed", "caret": "Caret"},
     "children": [{"name": "Typed", "anchor": "stretch", "Text": {}, "children": [{"name": "Caret"}]}]},
    {"name": "List", "anchor": "bottom", "size": 600, "RectMask": {}, "ScrollView": {"content": "Rows"}, "children": [
        {"name": "Rows", "anchor": "stretch-top", "size": [0, 4000], "children": [
            {"name": "Row 20", "size": [600, 100], "Button": {}}]}]},
    {"name": "Banner", "anchor": "bottom", "size": [600, 150], "touchable": true},
    {"name": "Popup", "active": false, "anchor": "stretch", "touchable": true, "children": [
        {"name": "Frame", "children": [{"name": "Close", "size": 100, "Button": {}}]}]}]})";

class Driving : public testing::Test {
protected:
    void Prepare(Runtime& runtime) {
        SceneObject& screen = runtime.templates().Instantiate(ParseJson(SCREEN), "test", runtime.scene().root());
        // Subscriptions are kept in the fixture, because the clicks are recorded long after this
        // function returns.
        for (Button* button : screen.GetComponentsInChildren<Button>())
            m_subscriptions.push_back(
                button->OnClick.Subscribe([=, this] { m_clicks.push_back(button->object().path()); }));
    }

    /// The error, which is empty when the command succeeds.
    std::string Send(std::string_view line) {
        const Json answer = drive::Execute(m_driver, line);
        // An answer carries an error exactly when it is not ok.
        EXPECT_EQ(answer.at("ok"), !answer.contains("error"));
        return answer.value("error", "");
    }
    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines)
            EXPECT_EQ(Send(line), "") << line;
    }
    SceneObject& Get(std::string_view path) { return m_driver.runtime().scene().root().Get(path); }

    TemporaryFolder m_folder;
    std::vector<std::string> m_clicks;
    std::vector<Subscription> m_subscriptions;
    // Declared last, since starting the game calls Prepare, which fills the vectors above. It is
    // also destroyed first, while they and the folder still exist.
    drive::Driver m_driver{{.game = {.profileFolder = m_folder / "profile", .firstScene = ""},
                            .prepare = [this](Runtime& runtime) { Prepare(runtime); }}};
};

} // namespace

TEST_F(Driving, TapsWhatAPlayerCouldReach) {
    // A tap on the caption clicks the button around it, and one on Locked succeeds without a
    // click. Spaces around a name are ignored, but those inside it count. Row 20 has to be
    // scrolled into view first.
    Play({"tap Caption", "tap Locked", "tap  Row 20 ", "tap Close"});
    Get("Popup").SetActive(true);
    // With the popup open, the bare name means the Close that can be reached. A path may leave out
    // levels, here Frame.
    Play({"tap Close", "tap Popup/Close"});
    EXPECT_THAT(m_clicks, ElementsAre("Screen/Play", "Screen/List/Rows/Row 20", "Screen/Close",
                                      "Screen/Popup/Frame/Close", "Screen/Popup/Frame/Close"));

    EXPECT_EQ(Send("tap Play"), R"("Screen/Play" is covered: the tap would hit "Screen/Popup")");
    EXPECT_EQ(Send("tap Ghost"), R"(no object "Ghost" is visible)");
    // The two refused taps added no click.
    EXPECT_EQ(m_clicks.size(), 5);
}

TEST_F(Driving, ABadCommandIsRefusedBeforeAnythingHappens) {
    // The wrong inputs include a number with a unit, a missing fourth coordinate, typing without a
    // focused field and a day that February does not have.
    constexpr std::pair<std::string_view, std::string_view> CASES[] = {
        {"dance", "no command"},
        {"wait", "not a number"},
        {"wait -1", "not a number"},
        {"wait nan", "not a number"},
        {"wait 1s", "not a number"},
        {"wait 1 2", "too many"},
        {"drag 1 2 3", "not a number"},
        {"tap", "missing"},
        {"key Sesame", "no key"},
        {"type hello", "focus"},
        {"time 2027-02-30T09:00:00", "not a time"},
        {"shot /proc/none/a.png", "/proc/none"},
    };
    for (const auto& [line, error] : CASES)
        EXPECT_THAT(Send(line), HasSubstr(error)) << line;
    // No refused command, not even a wait, let a single frame pass.
    EXPECT_EQ(m_driver.runtime().time().frame, 0);
}

TEST_F(Driving, TypesAndDragsWithoutFlinging) {
    // The first space after "type" ends the command and the second is typed; Backspace then takes
    // away the "!". The drag covers 500 - 200 = 300 units, and the second of waiting gives a fling
    // time to show.
    Play({"tap Field", "type  a b!", "key Backspace", "drag 540 200 540 500", "wait 1"});
    EXPECT_EQ(m_driver.TextOf("Field"), " a b");
    EXPECT_NEAR(Get("Rows").anchoredPosition().y, 300, 35);
}

TEST_F(Driving, TheClockRunsOnThroughAPauseAndARestart) {
    Play({"time 2027-03-01T23:59:58", "wait 0.5", "pause", "wait 2"});
    EXPECT_THAT(Send("tap Play"), HasSubstr("paused"));
    Play({"resume", "wait 0.5"});
    // Two waits of 0.5 seconds make 60 frames; the two seconds spent paused add none.
    EXPECT_EQ(m_driver.runtime().time().frame, 60);

    m_driver.Restart();
    EXPECT_EQ(m_driver.runtime().time().frame, 0);
    // 23:59:58 plus 0.5, 2 and 0.5 seconds is one second past midnight. The pause counts here, and
    // the restart resets the frames but not the clock.
    EXPECT_EQ(m_driver.clock().now().Format(), "2027-03-02T00:00:01");
    // The condition never holds, so the wait has to give up with an error.
    EXPECT_THROW(m_driver.WaitUntil([] { return false; }, "nothing", 1), std::runtime_error);
}

TEST_F(Driving, TheTreeAndTheShotTellWhatIsOnTheScreen) {
    const Json tree = drive::Execute(m_driver, "tree");
    std::map<std::string, Json> objects;
    for (const Json& object : tree.at("objects"))
        objects[object.at("path")] = object;
    // Rectangles are measured from the bottom: 1820 + 100 puts the top edge of this button at
    // 1920, the top of the screen. The whole object is compared, so an extra member would fail
    // too.
    EXPECT_EQ(objects["Screen/Play"],
              ParseJson(R"({"path": "Screen/Play", "rect": [0, 1820, 400, 100], "tappable": true})"));
    EXPECT_EQ(objects["Screen/Play/Caption"]["text"], "Play");
    // The caption is only 40 wide, too narrow for its text.
    EXPECT_EQ(objects["Screen/Play/Caption"]["overflows"], true);
    EXPECT_EQ(objects["Screen/Locked"]["tappable"], false);
    // Three ways to be unseen: a parent with alpha 0, an inactive object, and a row outside the
    // list's mask.
    for (const char* unseen : {"Screen/Faded/Ghost", "Screen/Popup", "Screen/List/Rows/Row 20"})
        EXPECT_FALSE(objects.contains(unseen)) << unseen;

    // The space in the file name shows that the rest of the line is taken as one path.
    Play({"shot " + (m_folder / "a shot.png").string()});
    const Bitmap shot = DecodeImage(ReadFile(m_folder / "a shot.png"));
    ASSERT_EQ(shot.size(), Vec2i(540, 960));
    // Pixels count from the top left, so this one lies in the green button and clear of its
    // caption.
    EXPECT_EQ(shot.at(5, 5), (Color32{0, 255, 0}));
}

TEST_F(Driving, EveryLineGetsOneAnswerUntilTheGameQuits) {
    const Subscription quit = Get("Play").Require<Button>().OnClick.Subscribe([] { runtime().Quit(); });
    // A carriage return is tolerated and blank lines get no answer. The byte \xff is not valid
    // UTF-8 and comes back as the replacement character, which keeps the answer valid JSON. The
    // tap on Play quits the game, so the last wait goes unanswered and three answers remain.
    std::istringstream commands("wait 0\r\n\n  \ntap \xff\ntap Play\nwait 1\n");
    std::ostringstream answers;
    drive::Serve(m_driver, commands, answers);
    EXPECT_EQ(answers.str(),
              "{\"ok\":true}\n{\"ok\":false,\"error\":\"no object \\\"\ufffd\\\" is visible\"}\n{\"ok\":true}\n");
}
