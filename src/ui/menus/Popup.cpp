/*
 * Takes a popup through appearing, showing and hidden, and hands its result to the opener. Show
 * and Resume both store the request and go through Appear; Close goes back first and then calls
 * the stored callback. SetDisplayState does what belongs to entering a state, Update what belongs
 * to staying in it.
 */
#include "ui/menus/Popup.h"

#include "ui/menus/PopupManager.h"
#include "ui/tweens/Pulse.h"

namespace ui {

namespace {

constexpr float APPEAR_ANIMATION_SCALE = 1.01f;

} // namespace

Popup::Events& Popup::events() {
    return engine::Shared<Events>();
}

void Popup::Init() {
    // A repeated call must not wire the buttons again.
    if (m_initialized)
        return;
    WireButtons();
    OnInit();
    m_initialized = true;
}

void Popup::Show(Request request, bool immediate) {
    // Copied before the request is moved from on the next line.
    const Params params = request.params;
    m_request = std::move(request);
    Appear(params, immediate);
}

void Popup::Resume(Request request) {
    m_request = std::move(request);
    // A popup that is returned to gets no parameters, so OnShow must cope with none.
    Appear({}, false);
}

void Popup::Appear(const Params& params, bool immediate) {
    // Unlike a screen, a popup is already active when OnShow runs.
    object().SetActive(true);
    OnShow(params);
    events().OnPopupShown.Raise(*this);
    SetDisplayState(immediate ? DisplayState::SHOWING : DisplayState::APPEARING);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): going back may change what the result was made from.
void Popup::Close(bool canceled, Params result) {
    // Taken first: going back may show this very popup again, for an earlier opener.
    const ClosedCallback callback = m_request.callback;
    // The callback runs after the way back, so it can open something new without this call closing
    // it.
    PopupManager::instance().Back();
    if (callback)
        callback(canceled, result);
}

void Popup::OnClick(std::string_view name) {
    OnButtonClicked(name);
    events().OnPopupButtonClicked.Raise(*this, name);
}

void Popup::SetDisplayState(DisplayState state) {
    m_displayState.Enter(state);
    switch (state) {
    case DisplayState::HIDDEN:
        OnHide();
        object().SetActive(false);
        events().OnPopupHidden.Raise(*this);
        break;
    case DisplayState::APPEARING:
    // Removes what is left of the pulse when it ends, and sets the full size at once for an
    // immediate popup.
    case DisplayState::SHOWING: object().SetScale(1); break;
    case DisplayState::DISAPPEARING: break;
    }
}

void Popup::Update(const engine::FrameTime& time) {
    m_displayState.Advance(time.unscaledDelta);
    switch (m_displayState) {
    case DisplayState::APPEARING:
        object().SetScale(
            Pulse::Apply(1, APPEAR_ANIMATION_SCALE, m_displayState.timer(), APPEARING_DURATION, PulseType::BLIP_EARLY));
        if (m_displayState.Reached(APPEARING_DURATION))
            SetDisplayState(DisplayState::SHOWING);
        break;
    // OnUpdate is not called while the popup appears; it starts with the update after the one that
    // ends the pulse.
    case DisplayState::SHOWING: OnUpdate(); break;
    case DisplayState::DISAPPEARING: SetDisplayState(DisplayState::HIDDEN); break;
    case DisplayState::HIDDEN: break;
    }
}

} // namespace ui
