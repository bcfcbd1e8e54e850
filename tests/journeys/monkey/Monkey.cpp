/*
 * Drives a running game with randomly chosen actions and reports the first failure together with
 * the steps that led to it. Run repeats Step, which picks an action by weight, often lets some
 * time pass, then calls the test's check and now and then the scene census and the recover hook.
 * The actions share one random generator, so the seed in the title repeats their choices. They
 * also share the map of held pointers, which has to be cleared wherever the game loses its input.
 * Actions note themselves before they act, because a note records the place where the game is at
 * that moment.
 */
#include "Monkey.h"

#include "../Wayfinder.h"
#include "drive/GameState.h"
#include "drive/Sight.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "foundation/utils/Picks.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace foundation::Utils;

namespace journeys {
namespace {

constexpr int CENSUS_INTERVAL = 10;
constexpr int MOOD_INTERVAL = 200;
constexpr int RECOVERY_INTERVAL = 500;
// The share of steps that one popup may take before it counts as boring: 40 visits by step 1000.
constexpr double FAIR_SHARE = 0.04;
constexpr float LONGEST_PAUSE_BETWEEN_STEPS = 0.25f;

// Factors for an action's weight, drawn evenly: a quarter of the draws switch it off, half leave
// it alone and a quarter triple it.
constexpr std::array MOODS{0.0f, 1.0f, 1.0f, 3.0f};
// The furthest reach of a jump, before JumpInTime scales it. A value listed twice is drawn twice
// as often.
constexpr std::array JUMPS_IN_HOURS{0.1f, 3.0f, 3.0f, 30.0f, 30.0f, 200.0f, 2000.0f};
constexpr std::array<Vec2i, 7> WINDOW_SIZES{
    {{540, 960}, {1080, 1920}, {360, 900}, {1280, 720}, {3440, 1440}, {777, 778}, {200, 200}}};
// Among them are a number one above the largest signed 32-bit integer, markup, format
// placeholders, and an accent that is a character of its own.
constexpr std::array TEXTS{"a",
                           "Zoë",
                           " ",
                           "0",
                           "7",
                           "-1",
                           "2147483648",
                           "0.5",
                           "<b>",
                           "</color>",
                           "{0}",
                           "%s",
                           "日本語",
                           "🙂",
                           "e\u0301",
                           "\t",
                           "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// The most pressing state wins: busy hides a popup, and a popup hides its screen. The result is
// also the key for visits and for what is shunned, so names given to Shun must match it.
std::string Whereabouts() {
    const drive::GameState state = drive::ReadGameState();
    return state.busy ? "busy" : !state.popup.empty() ? state.popup : !state.screen.empty() ? state.screen : "loader";
}

// Needs a running test, since current_test_info() is null outside one.
std::string Title(int seed) {
    const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
    return fmt::format("{}.{} with LUMBRIX_MONKEY_SEED={}", test.test_suite_name(), test.name(), seed);
}

} // namespace

Monkey::Monkey(drive::Driver& driver, FickleServer& server, int seed)
    : m_driver(driver), m_server(server), m_random(seed), m_trail(Title(seed)) {
    Shun("loader", "Escape");
    // These weights add up to about 1000, so in even moods a tap on a control is nearly one pick
    // in three, and a restart at 0.7 about one in 1400. The three kinds of tap go from usable
    // controls to touchable objects to a point anywhere.
    Learn(300, [this] { m_driver.TapAt(PointOnControl("tap")); });
    Learn(50, [this] { m_driver.TapAt(PointOnTouchable("tap")); });
    Learn(50, [this] { m_driver.TapAt(PointOn({}, "tap")); });
    Learn(40, [this] { TapTwoAtOnce(); });
    Learn(60, [this] { Drag(); });
    Learn(100, [this] { UseFinger(); });
    Learn(5, [this] { LetGo(); });
    Learn(50, [this] { TurnWheel(); });
    Learn(30, [this] { PressKey(Key::ESCAPE); });
    Learn(50, [this] { PressKey(static_cast<Key>(m_random.Range(0, KEY_COUNT))); });
    Learn(30, [this] { Type(); });
    Learn(100, [this] { Wait(1.5f); });
    Learn(2, [this] { Wait(60); });
    Learn(10, [this] { Minimize(); });
    Learn(10, [this] { JumpInTime(); });
    Learn(8, [this] { Resize(); });
    Learn(6, [this] { ToggleServer(); });
    Learn(0.7f, [this] { Restart(); });
    Learn(100, [this] {
        Note("draw");
        runtime().canvas().UpdateDrawList();
    });
}

Monkey::~Monkey() {
    // The server reads the driver's clock.
    m_driver.Quit();
    m_server.SetUp(false);
}

void Monkey::Run(int steps) {
    try {
        // A failed expectation does not throw, so the loop also asks for failures before each
        // step.
        for (m_step = 0; m_step < steps && !testing::Test::HasFailure(); ++m_step)
            Step();
    } catch (const std::exception& error) {
        // Turned into a test failure here, so that the trail is still printed below.
        ADD_FAILURE() << error.what();
    }
    if (testing::Test::HasFailure())
        m_trail.Print();
    fmt::print("Took {} steps: {}\n", m_step, m_visits);
}

void Monkey::Step() {
    // True at step 0 too, which gives the actions their first current weights; until then these
    // are 0.
    if (m_step % MOOD_INTERVAL == 0)
        ChangeMood();
    // A popup with many buttons and one way out would otherwise take most of the steps.
    const bool bored = ++m_visits[Whereabouts()] > m_step * FAIR_SHARE && !drive::ReadGameState().popup.empty();
    // At step 500 the fair share is 20, so the 21st visit to a popup makes it boring and half of
    // such steps press Escape. Screens are counted too but do not bore.
    if (bored && m_random.Value() < 0.5f)
        PressKey(Key::ESCAPE);
    else
        GetRandomElementByWeight(m_actions, &Action::currentWeight, m_random)->act();
    // Every other step follows hard on the last.
    if (m_random.Value() < 0.5f)
        Pass(m_random.Range(0.0f, LONGEST_PAUSE_BETWEEN_STEPS));
    // Comes before the restart, so that a run which asked to quit is still checked in its last
    // state.
    check();
    if (runtime().quitRequested())
        Restart();
    if (m_step % CENSUS_INTERVAL == 0)
        m_census.Take(runtime().scene().root());
    // Counted from one, so a run of 500 steps ends with a recovery.
    if ((m_step + 1) % RECOVERY_INTERVAL == 0) {
        LetGo();
        // LetGo only queues its event; this frame delivers it, and may itself lead to a request to
        // quit.
        m_driver.Step();
        if (runtime().quitRequested())
            Restart();
        Note("find the way back");
        m_server.SetUp(true);
        recover();
        // Recovering plays on, so its outcome is checked like that of a step.
        check();
    }
}

// Starts from the base weight each time, so moods do not pile up: 300 may become 900, then 0, then
// 300 again.
void Monkey::ChangeMood() {
    for (Action& action : m_actions)
        action.currentWeight = action.weight * *GetRandomElement(MOODS, m_random);
}

void Monkey::Note(std::string_view what) {
    m_trail.Add(fmt::format("{} [{}] {}", m_step, Whereabouts(), what));
}

// Lets one use in twenty through. The random number is drawn only for a shunned pair.
bool Monkey::Shuns(const std::string& what) {
    return m_shunned.contains({Whereabouts(), what}) && m_random.Value() < 0.95f;
}

void Monkey::Restart() {
    Note("restart");
    m_heldPointers.clear();
    m_driver.Restart();
}

void Monkey::Pass(double seconds) {
    // In the longest frames that count in full, which also tries the game on a slow machine.
    for (; seconds > 0; seconds -= Runtime::MAX_FRAME_TIME) {
        // The last frame gets just the remainder. Zero or negative seconds run no frame at all,
        // which PressKey makes use of.
        m_driver.clock().Advance(std::min<double>(seconds, Runtime::MAX_FRAME_TIME));
        m_driver.Step();
    }
}

void Monkey::Push(InputEvent event) {
    runtime().input().Push(std::move(event));
}

Vec2 Monkey::AnyPoint() {
    return runtime().canvas().view().PointAt({m_random.Value(), m_random.Value()});
}

// Tries the objects in random order, with one point each. An empty list goes straight to a random
// point, which is how callers ask for one.
Vec2 Monkey::PointOn(std::vector<SceneObject*> objects, std::string_view verb) {
    Shuffle(objects, m_random);
    for (const SceneObject* object : objects) {
        const auto rect = runtime().canvas().VisibleRect(*object);
        if (!rect || Shuns(object->name()))
            continue;
        // Keeps a tenth of the visible size clear of each edge.
        const Vec2 point = rect->PointAt({m_random.Range(0.1f, 0.9f), m_random.Range(0.1f, 0.9f)});
        // Something else may cover the point. A hit on a descendant, such as a label on its
        // button, counts as the object.
        if (const SceneObject* hit = runtime().canvas().HitTest(point); hit && hit->IsWithin(*object)) {
            Note(fmt::format("{} {}", verb, object->name()));
            return point;
        }
    }
    const Vec2 point = AnyPoint();
    Note(fmt::format("{} {:.0f} {:.0f}", verb, point.x, point.y));
    return point;
}

Vec2 Monkey::PointOnControl(std::string_view verb) {
    return PointOn(UsableControls(), verb);
}

Vec2 Monkey::PointOnTouchable(std::string_view verb) {
    auto objects = drive::ShownObjects(runtime().scene().root());
    std::erase_if(objects, [](const SceneObject* object) { return !object->touchable(); });
    return PointOn(std::move(objects), verb);
}

void Monkey::TapTwoAtOnce() {
    // The list is built from left to right before the loop begins, so both points are chosen and
    // noted before either tap is pushed, and one frame receives all four events.
    for (const Vec2& point : {PointOnControl("tap"), PointOnControl("and in the same frame")}) {
        Push(input::PointerDown{point});
        Push(input::PointerUp{point});
    }
    m_driver.Step();
}

void Monkey::Drag() {
    const Vec2 from = PointOnTouchable("drag");
    const Vec2 to = AnyPoint();
    m_driver.Press(from);
    m_driver.MoveTo(Lerp(from, to, 0.5f));
    m_driver.MoveTo(to);
    m_driver.Release();
}

// A pointer that is not held goes down; a held one moves in four cases out of ten and otherwise
// lifts. The press thus spans other actions and frames until a later call picks the same pointer.
void Monkey::UseFinger() {
    const int pointer = m_random.Range(0, 3);
    const auto held = m_heldPointers.find(pointer);
    if (held == m_heldPointers.end()) {
        const bool secondary = pointer == 0 && m_random.Value() < 0.3f;
        // The button is remembered because the release has to name the same one.
        const auto button = m_heldPointers[pointer] = secondary ? PointerButton::SECONDARY : PointerButton::PRIMARY;
        Push(input::PointerDown{PointOnTouchable(fmt::format("hold pointer {} on", pointer)), button, pointer});
    } else if (m_random.Value() < 0.4f) {
        Push(input::PointerMove{PointOn({}, fmt::format("move pointer {} to", pointer)), pointer});
    } else {
        Push(input::PointerUp{PointOnControl(fmt::format("lift pointer {} over", pointer)), held->second, pointer});
        m_heldPointers.erase(held);
    }
    m_driver.Step();
}

void Monkey::LetGo() {
    Note("lose the focus");
    // The cancel event stands for all the releases, so UseFinger must begin again with a press.
    m_heldPointers.clear();
    Push(input::Cancel{});
}

void Monkey::TurnWheel() {
    const Vec2 point = PointOn({}, "turn the wheel at");
    m_driver.Scroll(point, m_random.Range(-12.0f, 12.0f));
}

void Monkey::PressKey(Key key) {
    if (key == Key::ESCAPE && Shuns("Escape"))
        return;
    Note(key == Key::ESCAPE ? "press Escape" : fmt::format("press key {}", static_cast<int>(key)));
    Push(input::KeyDown{key});
    // The release may come in the same frame, the next, or much later.
    Pass(m_random.Range(-0.2f, 0.5f));
    Push(input::KeyUp{key});
    m_driver.Step();
}

void Monkey::Type() {
    const std::string text = *GetRandomElement(TEXTS, m_random);
    Note("type " + text);
    Push(input::TextTyped{text});
    m_driver.Step();
}

void Monkey::Wait(float longest) {
    const float seconds = m_random.Range(0.0f, longest);
    Note(fmt::format("wait {:.2f}", seconds));
    Pass(seconds);
}

void Monkey::Minimize() {
    Note("minimise and restore");
    m_heldPointers.clear();
    m_driver.Pause();
    m_driver.clock().Advance(m_random.Range(0.0f, 600.0f));
    if (m_random.Value() < 0.5f)
        JumpInTime();
    // Runs a frame while the game is still paused, after the clock has moved by up to ten minutes
    // and perhaps jumped.
    m_driver.Step();
    m_driver.Resume();
}

void Monkey::JumpInTime() {
    const float reach = *GetRandomElement(JUMPS_IN_HOURS, m_random);
    SteppedClock& clock = m_driver.clock();
    // Goes further forwards than back: a reach of 30 hours gives anything from 21 hours earlier to
    // 30 hours later.
    clock.SetUtc(clock.utcNow().AddHours(reach * m_random.Range(-0.7f, 1.0f)));
    Note("set the clock to " + clock.now().Format());
}

void Monkey::Resize() {
    const Vec2i size = *GetRandomElement(WINDOW_SIZES, m_random);
    Note(fmt::format("resize to {}x{}", size.x, size.y));
    runtime().canvas().SetPixelSize(size);
    m_driver.Step();
}

void Monkey::ToggleServer() {
    // Describes the change to come, so it has to read the state before the switch.
    Note(m_server.up() ? "stop the server" : "start the server");
    m_server.SetUp(!m_server.up());
}

} // namespace journeys
