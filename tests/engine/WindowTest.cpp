/*
 * Opens a real window on a virtual display and drives it with mouse, keyboard, focus and mapping
 * commands from outside the process. Their effects arrive some time later, so the tests repeat
 * frames until a condition holds instead of checking at once. In each frame the window's events
 * are handled first, then the runtime steps, and then the result is presented. Finger events are
 * the exception and are put straight into the SDL queue.
 */
#include "engine/window/Window.h"

#include "engine/canvas/Canvas.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "engine/controls/TextInput.h"
#include "support/Pixels.h"
#include "support/outside/Eventually.h"
#include "support/outside/VirtualDisplay.h"
#include "support/stages/Stage.h"

#include <SDL.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <csignal>

using namespace engine;

namespace {

// The button's colour is the one that ShowsButton looks for. The rows are far taller than their
// list, so that there is something to scroll.
constexpr std::string_view WINDOW_FORM = R"({"anchor": "stretch", "children": [
    {"name": "Button", "position": [-300, 700], "size": 200, "Button": {}, "Image": {"color": "#ff8000"}},
    {"name": "Slider", "position": [0, 400], "size": [600, 100], "Slider": {"handle": "Knob"},
     "children": [{"name": "Knob"}]},
    {"name": "Field", "size": [600, 100], "TextInput": {"label": "Typed", "caret": "Caret"},
     "children": [{"name": "Typed", "anchor": "stretch", "Text": {}, "children": [{"name": "Caret"}]}]},
    {"name": "List", "anchor": "bottom", "size": 600, "RectMask": {}, "ScrollView": {"content": "Rows"},
     "children": [{"name": "Rows", "anchor": "stretch-top", "size": [0, 4000]}]}]})";

// Mesa and D-Bus lose a few blocks whenever they are unloaded, as happens while a window opens and when it closes.
Window OpenWindow(Runtime& runtime) {
#ifdef __SANITIZE_ADDRESS__
    // What this thread allocates until the function returns is left out of the leak report.
    const __lsan::ScopedDisabler leaksIgnored;
#endif
    return {runtime, {.title = "Test"}};
}

class RealWindow : public testing::Test, public support::Stage {
protected:
    RealWindow() {
        Build(WINDOW_FORM);
        m_clickCount = Get<Button>("Button").OnClick.Subscribe([this] { ++m_clicks; });
        // Waits until the window has the focus, without which key presses would not reach it.
        m_display.Do("windowfocus --sync " + m_id);
    }

#ifdef __SANITIZE_ADDRESS__
    /// Takes the place of the check at exit.
    void TearDown() override {
        // Runs before the members are destroyed, so the window is still open and blocks lost on
        // closing it are not counted.
        __lsan_do_leak_check();
    }
#endif

    /// Runs and shows frames until the display's events have had an effect.
    template <typename Condition>
    bool Soon(Condition&& condition) {
        return support::Eventually([&] {
            m_window.HandleEvents();
            Step();
            m_window.Present();
            return condition();
        });
    }
    Vec2i PixelOf(std::string_view path) {
        // Worked out anew on each call, because resizing the window moves everything.
        return runtime().canvas().WorldToPixel(Get(path).worldRect().center());
    }
    void DoOver(std::string_view path, std::string_view action) {
        m_display.Do(fmt::format("mousemove --window {} {} {} {}", m_id, PixelOf(path).x, PixelOf(path).y, action));
    }
    bool ShowsButton() {
        // Reads what the display shows of the window, not what the canvas believes it has drawn.
        return m_display.Capture(m_id).at(PixelOf("Button").x, PixelOf("Button").y) == Color32{255, 128, 0};
    }

    // The order of these members matters: the display must exist before the window opens, and the
    // window before its id can be looked up. In reverse, the window closes before the display
    // ends.
    support::VirtualDisplay m_display{{1280, 1000}};
    Window m_window = OpenWindow(runtime());
    std::string m_id = m_display.FindWindow("Test");
    Subscription m_clickCount;
    int m_clicks = 0;
};

} // namespace

TEST_F(RealWindow, ShowsTheCanvasAndTakesTheMouseAndTheKeysAtAnySize) {
    // The window has the canvas's upright shape: 900 * 1080 / 1920 = 506.25.
    EXPECT_EQ(runtime().canvas().pixelSize(), Vec2i(506, 900));
    EXPECT_TRUE(Soon([&] { return ShowsButton(); }));
    // The frame was presented just before the condition runs, so presenting it again finds nothing
    // new.
    EXPECT_TRUE(Soon([&] { return !m_window.Present(); })) << "a frame like the last is not drawn";

    m_display.Do("windowsize " + m_id + " 800 500");
    // Has to hold before the next action, whose coordinates depend on the new size.
    ASSERT_TRUE(Soon([&] { return runtime().canvas().pixelSize() == Vec2i(800, 500); }));
    EXPECT_TRUE(Soon([&] { return ShowsButton(); }));
    DoOver("Button", "click 1");
    EXPECT_TRUE(Soon([&] { return m_clicks == 1; }));
    // Button 5 is the wheel turned down, which moves the rows up.
    DoOver("List", "click 5");
    EXPECT_TRUE(Soon([&] { return Get("Rows").anchoredPosition().y > 50; }));

    DoOver("Field", "click 1");
    ASSERT_TRUE(Soon([&] { return Get<TextInput>("Field").focused(); }));
    // Types "Hxex", goes back between the two x's and deletes the first, leaving "Hex".
    m_display.Do("key H x e x Left Left BackSpace");
    EXPECT_TRUE(Soon([&] { return Get<TextInput>("Field").text() == "Hex"; }));
}

TEST_F(RealWindow, ADragGoesOnOutsideTheWindowAndEndsWithTheFocus) {
    DoOver("Slider", "mousedown 1");
    ASSERT_TRUE(Soon([&] { return runtime().input().pointerHeld(); }));
    m_display.Do("mousemove 1270 10");
    // The pointer is far to the right of the slider, whose value stops at its upper end.
    EXPECT_TRUE(Soon([&] { return Get<Slider>("Slider").value() == 1; }));
    m_display.Do("mouseup 1");
    EXPECT_TRUE(Soon([&] { return !runtime().input().pointerHeld(); }));

    DoOver("Button", "mousedown 1");
    ASSERT_TRUE(Soon([&] { return runtime().input().pointerHeld(); }));
    // The pointer is still over the button, so this press must be dropped, not completed as a
    // click. Losing the focus alone does not pause the runtime either.
    m_display.Do("windowfocus 0");
    EXPECT_TRUE(Soon([&] { return !runtime().input().pointerHeld(); }));
    EXPECT_EQ(m_clicks, 0);
    EXPECT_FALSE(runtime().paused());
}

TEST_F(RealWindow, AFingerTapsLikeTheMouse) {
    // SDL gives the position of a finger as a share of the window from 0 to 1, not in pixels.
    const Vec2 share = Vec2(PixelOf("Button")) / Vec2(runtime().canvas().pixelSize());
    // Both events are queued before the next frame, so a tap must count even if it begins and ends
    // within one.
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event event{.tfinger = {.type = type, .x = share.x, .y = share.y}};
        SDL_PushEvent(&event);
    }
    EXPECT_TRUE(Soon([&] { return m_clicks == 1; }));
    EXPECT_EQ(runtime().input().touchCount(), 0);
}

TEST_F(RealWindow, PausesWhileMinimisedComesBackOnRequestAndQuitsOnASignal) {
    m_display.Do("windowunmap " + m_id);
    EXPECT_TRUE(Soon([&] { return runtime().paused(); }));
    m_display.Do("windowmap " + m_id);
    EXPECT_TRUE(Soon([&] { return !runtime().paused() && ShowsButton(); }));

    // Done twice, as a request must work again after the window has been hidden once more.
    for (int time = 0; time < 2; ++time) {
        m_display.Do("windowunmap " + m_id);
        EXPECT_TRUE(Soon([&] { return runtime().paused(); }));
        runtime().OnRestoreRequested.Raise();
        EXPECT_TRUE(Soon([&] { return !runtime().paused() && ShowsButton(); }));
    }

    // The signal goes to the test's own process, which lives on only because it is turned into a
    // request to quit.
    std::raise(SIGTERM);
    EXPECT_TRUE(Soon([&] { return runtime().quitRequested(); }));
}
