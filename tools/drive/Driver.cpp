/*
 * Plays the application frame by frame, on a clock that Step moves on by a sixtieth of a second at
 * a time. Pointer, key and text actions push events into the game's input and then run frames, so
 * their effect can be seen when they return. Objects are looked up by name among those shown, and
 * a tap goes to a point where the object can really be hit, after scrolling if need be. After
 * Quit, whatever needs the runtime throws until Restart has made a new application.
 */
#include "drive/Driver.h"

#include "app/Application.h"
#include "drive/Sight.h"
#include "engine/canvas/Canvas.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/TextInput.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/net/HttpClient.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/time/Clock.h"
#include "platform/dialogs/FileDialog.h"

#include <stdexcept>

namespace drive {

using namespace engine;

namespace {

constexpr int DRAG_FRAMES = 10;
/// Long enough for a list to lose its speed before it is let go.
constexpr int DRAG_REST_FRAMES = 8;
/// The real time that the requests under way are given to end before a frame, and the steps in which it is given.
constexpr double REQUEST_PATIENCE = 2;
constexpr double REQUEST_STEP = 0.02;

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Goes from the object up to the root, so an inner list scrolls before the list that holds it. A
// list is left alone when the object is not part of its content.
void ScrollIntoView(const SceneObject& object) {
    for (const SceneObject* above = object.parent(); above; above = above->parent()) {
        auto* list = above->GetComponent<ScrollView>();
        if (list && list->running() && object.IsWithin(list->content()))
            list->Reveal(object);
    }
}

/// Something may float over the edge of a list; a player would scroll on a little.
void ScrollToMiddle(const SceneObject& object) {
    auto* list = object.GetComponentInParent<ScrollView>();
    if (!list || !object.IsWithin(list->content()))
        return;
    const Rect content = list->content().worldRect();
    const float height = list->viewport().worldRect().height();
    const float middle = object.worldRect().center().y;
    // The view's centre can move from half a height above the content's bottom to half a height
    // below its top, which are positions 0 and 1. With content from 0 to 1000, a view 200 high and
    // an object at 260, this is (260 - 100) / (900 - 100) = 0.2.
    list->SetVerticalPosition(InverseLerp(content.min.y + height / 2, content.max.y - height / 2, middle));
}

// Called once no tap point has been found, to say why. The order matters: the test for what covers
// the object needs the visible part that the first test makes sure of.
[[noreturn]] void FailToReach(const SceneObject& object, const Canvas& canvas) {
    const auto rect = canvas.VisibleRect(object);
    if (!rect)
        Fail("\"{}\" is out of view", object.path());
    if (const SceneObject* hit = canvas.HitTest(rect->center()))
        Fail("\"{}\" is covered: the tap would hit \"{}\"", object.path(), hit->path());
    Fail("\"{}\" takes no taps: the tap would hit nothing", object.path());
}

// An object without a control passes when it is touchable and can be hit; a control must also be
// usable.
bool IsTappable(const SceneObject& object) {
    const auto* control = object.GetComponent<Control>();
    return object.touchable() && (!control || control->usable()) && FindTapPoint(object);
}

} // namespace

Driver::Driver(Options options) : m_options(std::move(options)), m_clock(std::make_unique<SteppedClock>()) {
    // The time is set before the application is made, so that its start already sees it.
    SetTime(m_options.time);
    Restart();
}

// Defined here because the header only declares the types that the members own, and deleting them
// needs their definitions. The application is destroyed before the clock it refers to, as it is
// declared after it.
Driver::~Driver() = default;

Runtime& Driver::runtime() const {
    if (!m_application)
        Fail("the game has quit");
    return m_application->runtime();
}

void Driver::Quit() {
    m_application.reset();
}

void Driver::Restart() {
    // Ends the old application before the new one is made. The assignment below would otherwise
    // build the second while the first still ran.
    Quit();
    m_stalledTime = 0;
    m_application = std::make_unique<app::Application>(*m_clock, m_options.game);
    if (m_options.game.windowSize)
        runtime().canvas().SetPixelSize(*m_options.game.windowSize);
    // Must come before Start, so that test doubles are in place when the first scene loads.
    if (m_options.prepare)
        m_options.prepare(runtime());
    m_application->Start();
    // Gives objects their positions at once, so that they can be found and measured before a frame
    // has run.
    runtime().scene().UpdateLayout();
}

void Driver::Step(int frames) {
    // Stops early when the game asks to quit, so fewer frames may run than were asked for.
    for (int i = 0; i < frames && !runtime().quitRequested(); ++i) {
        AwaitRequests();
        m_clock->Advance(1.0 / FRAME_RATE);
        runtime().RunFrame();
        // As a window would, which also finds what lies covered.
        runtime().canvas().UpdateDrawList();
    }
}

void Driver::Wait(double seconds) {
    // Part of a frame counts as a whole one: 0.11 s is 6.6 frames and runs 7. The small
    // subtraction keeps a rounding error just above 6 from making it 7.
    Step(RoundToInt(std::ceil(seconds * FRAME_RATE - 1e-6)));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double timeout) {
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // limit counts frames and not real seconds: 30 s is 1800 frames. It also ends the loop when
    // the game has asked to quit and Step runs nothing.
    for (int frames = 0; !condition(); ++frames) {
        if (frames >= timeout * FRAME_RATE)
            Fail("waited {} s in vain for {}", timeout, what);
        Step();
    }
}

SceneObject* Driver::Find(std::string_view name) const {
    auto matches = ShownObjects(runtime().scene().root());
    std::erase_if(matches, [&](const SceneObject* object) { return !MatchesPath(*object, name); });
    // A single match is returned even when no tap can reach it, so that Tap can scroll to it or
    // say what is in the way.
    if (matches.size() < 2)
        return matches.empty() ? nullptr : matches.front();
    // When none can be reached, the last is the one that is drawn on top.
    const auto reachable =
        std::ranges::find_if(matches, [](auto* object) { return FindTapPoint(*object).has_value(); });
    return reachable != matches.end() ? *reachable : matches.back();
}

SceneObject& Driver::Get(std::string_view name) const {
    if (SceneObject* object = Find(name))
        return *object;
    Fail("no object \"{}\" is visible", name);
}

bool Driver::CanTap(std::string_view name) const {
    const SceneObject* object = Find(name);
    return object && FindTapPoint(*object);
}

std::string Driver::TextOf(std::string_view name) const {
    for (const SceneObject* object : ShownObjects(Get(name))) {
        if (const Text* label = ShownLabel(*object))
            return label->text();
    }
    Fail("\"{}\" shows no text", name);
}

std::vector<Driver::Node> Driver::Tree() const {
    runtime().scene().UpdateLayout();
    std::vector<Node> nodes;
    for (const SceneObject* object : ShownObjects(runtime().scene().root())) {
        // Leaves out the root and whatever is clipped away entirely.
        const auto rect = runtime().canvas().VisibleRect(*object);
        if (!rect || !object->parent())
            continue;
        Node& node = nodes.emplace_back(Node{object->path(), *rect, IsTappable(*object)});
        if (const Text* label = ShownLabel(*object)) {
            node.text = label->text();
            node.overflows = label->overflows();
        }
    }
    return nodes;
}

void Driver::Tap(std::string_view name) {
    runtime().scene().UpdateLayout();
    Tap(Get(name));
}

void Driver::Tap(SceneObject& object) {
    runtime().scene().UpdateLayout();
    ScrollIntoView(object);
    // Revealing the object may leave it under something that floats over the list's edge, so a
    // second scroll brings it to the middle. The point is then looked up again, because scrolling
    // has moved the object.
    if (!FindTapPoint(object))
        ScrollToMiddle(object);
    const auto point = FindTapPoint(object);
    if (!point)
        FailToReach(object, runtime().canvas());
    TapAt(*point);
}

void Driver::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Press(from);
    DragTo(to);
}

void Driver::DragTo(Vec2 to) {
    // A copy is needed, as MoveTo changes m_pointer in each frame. The fraction runs from 1/10 to
    // 10/10, so the last move ends on the target.
    const Vec2 from = m_pointer;
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame)
        MoveTo(Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES));
    Step(DRAG_REST_FRAMES);
    Release();
}

void Driver::Press(Vec2 point) {
    // Kept for Release, which takes no point and lets go where the pointer was last.
    m_pointer = point;
    input().Push(input::PointerMove{point});
    input().Push(input::PointerDown{point});
    Step();
}

void Driver::MoveTo(Vec2 point) {
    m_pointer = point;
    input().Push(input::PointerMove{point});
    Step();
}

void Driver::Release() {
    input().Push(input::PointerUp{m_pointer});
    Step();
}

void Driver::Scroll(Vec2 point, float notches) {
    input().Push(input::Wheel{point, {0, notches}});
    Step();
}

void Driver::Key(std::string_view name) {
    const auto key = ParseKey(name);
    if (!key)
        Fail("there is no key \"{}\"", name);
    input().Push(input::KeyDown{*key});
    Step();
    // Goes past the check in input(), which throws while the game is paused: the press may just
    // have paused it, and the key must still be let go.
    runtime().input().Push(input::KeyUp{*key});
    Step();
}

void Driver::Type(std::string_view text) {
    // Without a focused field the text would reach none, and the mistake would show only later.
    if (std::ranges::none_of(runtime().scene().FindAll<TextInput>(), &TextInput::focused))
        Fail("no text field has the focus");
    input().Push(input::TextTyped{std::string(text)});
    Step();
}

void Driver::Choose(std::filesystem::path file) {
    // The cast throws std::bad_cast unless the shared dialog is the scripted one.
    dynamic_cast<platform::ScriptedFileDialog&>(Shared<platform::FileDialog>()).SetAnswer(std::move(file));
}

void Driver::SetTime(std::string_view time) {
    const auto local = DateTime::Parse(time);
    if (!local)
        Fail("\"{}\" is not a time such as 2027-01-04T09:00:00", time);
    m_clock->SetLocal(*local);
}

void Driver::Pause() {
    runtime().SetPaused(true);
}

void Driver::Resume() {
    runtime().SetPaused(false);
}

Bitmap Driver::Capture() {
    // Made at the first capture and kept over restarts.
    if (!m_renderer)
        m_renderer = std::make_unique<OffscreenRenderer>(runtime().resources().folder());
    // The second pass finds the labels at rest, whatever their size was at the last capture.
    Canvas& canvas = runtime().canvas();
    canvas.UpdateDrawList();
    canvas.UpdateDrawList();
    m_renderer->Draw(canvas.drawList());
    return m_renderer->ReadPixels();
}

void Driver::Shot(const std::filesystem::path& file) {
    WriteFile(std::filesystem::absolute(file), EncodePng(Capture()));
}

Input& Driver::input() const {
    if (runtime().paused())
        Fail("the game is paused, and takes no input");
    return runtime().input();
}

void Driver::AwaitRequests() {
    // Once a server has used up the patience, frames go on without it, so that the game's own time-outs are reached.
    HttpClient& http = runtime().http();
    const SystemClock stopwatch;
    // The patience is shared by successive frames and not given to each anew. With a server that
    // stays silent, the first frame waits about 2 s, and later ones poll once and go on. As soon
    // as no request is under way, the count goes back to 0.
    for (http.Poll(); http.busy() && m_stalledTime + stopwatch.realTime() < REQUEST_PATIENCE; http.Poll())
        http.Wait(REQUEST_STEP);
    m_stalledTime = http.busy() ? m_stalledTime + stopwatch.realTime() : 0;
}

} // namespace drive
