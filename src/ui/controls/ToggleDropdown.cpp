/*
 * Runs a dropdown as a state machine: the button and presses outside the open panel ask for a
 * movement, `Update` poses panel and arrow on unscaled time, and `SetState` applies what a state
 * needs on entry. All dropdowns share one set of events, through which an opening one makes the
 * others close. `Start` connects the toggles and the button, then leaves the initial state.
 */
#include "ui/controls/ToggleDropdown.h"

#include "engine/Runtime.h"
#include "engine/controls/Toggle.h"
#include "engine/input/Input.h"
#include "engine/templates/Properties.h"
#include "foundation/utils/Easing.h"

namespace ui {

using namespace engine;
using namespace foundation;

namespace {

constexpr float FOLDING_DURATION = 0.25f;
/// The panel folds to a line rather than to nothing, which would have no inverse transform.
constexpr float PANEL_HEIGHT_CLOSED = 0.0001f;
constexpr float HALF_TURN = 180;

} // namespace

ToggleDropdown::Events& ToggleDropdown::events() {
    return Shared<Events>();
}

void ToggleDropdown::Configure(Properties& properties) {
    properties.Read("button", m_button);
    properties.Read("arrow", m_arrow);
    properties.Read("panel", m_panel);
}

void ToggleDropdown::OnEnabled() {
    ListenWhileEnabled(events().OnOpened, [this](const ToggleDropdown& opened) {
        // The sender hears its own event too, and would otherwise shut itself while opening. The
        // others jump to closed without folding, so they raise no `OnClosed`.
        if (&opened != this)
            SetState(State::CLOSED);
    });
}

void ToggleDropdown::Start() {
    // Toggles added after this point are not listened to.
    for (Toggle* toggle : object().GetComponentsInChildren<Toggle>())
        Listen(toggle->OnValueChanged, [this, toggle](bool isOn) { OnToggleChanged(toggle->object().name(), isOn); });
    Listen(m_button->OnClick, [this] {
        // A click while the panel is moving is ignored.
        if (m_state.IsAnyOf(State::OPEN, State::CLOSED))
            SetState(m_state == State::OPEN ? State::CLOSING : State::OPENING);
    });
    Refresh();
    SetState(State::CLOSED);
}

void ToggleDropdown::SetToggle(std::string_view name, bool isOn) {
    for (Toggle* toggle : object().GetComponentsInChildren<Toggle>()) {
        if (toggle->object().name() == name)
            toggle->SetIsOnWithoutNotify(isOn);
    }
}

void ToggleDropdown::Update(const FrameTime& time) {
    m_state.Advance(time.unscaledDelta);
    const float progress = m_state.Progress(FOLDING_DURATION);
    const float eased = Easing::Apply(0.0f, 1.0f, progress, 1, EasingType::OUT_CUBIC);
    const Input& input = runtime().input();
    switch (m_state) {
    case State::OPENING:
        Pose(eased, HALF_TURN * progress);
        // `OPEN` sets no pose of its own, so the one just made for progress 1 stays.
        if (progress == 1)
            SetState(State::OPEN);
        break;
    case State::OPEN:
        if (input.pointerHeld() && !m_panel->worldRect().Contains(input.pointerPosition()))
            SetState(State::CLOSING);
        break;
    case State::CLOSING:
        // Runs from -180, the same direction as the 180 it rested at, up to 0, so the arrow goes
        // on turning the same way instead of back: halfway it is at -90.
        Pose(1 - eased, HALF_TURN * (progress - 1));
        if (progress == 1)
            SetState(State::CLOSED);
        break;
    case State::INITIAL:
    case State::CLOSED: break;
    }
}

void ToggleDropdown::SetState(State state) {
    m_state.Enter(state);
    m_panel->SetActive(state != State::CLOSED);
    if (state == State::CLOSED) {
        Pose(0, 0);
    } else if (state == State::OPENING) {
        Refresh();
        events().OnOpened.Raise(*this);
    } else if (state == State::CLOSING) {
        events().OnClosed.Raise(*this);
    }
}

void ToggleDropdown::Pose(float height, float arrowAngle) {
    m_panel->SetScale({1, std::max(height, PANEL_HEIGHT_CLOSED)});
    m_arrow->SetRotation(arrowAngle);
}

} // namespace ui
