#include "authoring/editor/widgets/BoardEditorCell.h"

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/templates/Instantiate.h"
#include "ui/tweens/Pulse.h"

namespace authoring {

using namespace engine;
using namespace ui;

namespace {

/// The state that the last press gave its cell.
struct Brush {
    bool on = false;
};

} // namespace

BoardEditorCell& BoardEditorCell::Create(SceneObject& parent, Callback callback) {
    auto& cell = Instantiate<BoardEditorCell>(PREFAB_PATH, parent);
    cell.m_callback = std::move(callback);
    return cell;
}

void BoardEditorCell::OnCreated() {
    Bind(m_onContainer, "On");
    Bind(m_offContainer, "Off");
    Bind(m_highlightContainer, "Highlight");
    Bind(m_warningContainer, "Warning");
    SetOn(false);
    SetInteractable(true);
}

void BoardEditorCell::SetOn(bool on) {
    m_isOn = on;
    m_onContainer->SetActive(on);
    m_offContainer->SetActive(!on);
}

void BoardEditorCell::SetInteractable(bool interactable) {
    object().SetTouchable(interactable);
    if (!interactable)
        m_highlightContainer->SetActive(false);
}

bool BoardEditorCell::IsCovered(const Rect& rect) const {
    const Rect own = Rect::FromCenter(object().localPosition(), object().size());
    return own.min.x >= rect.min.x && own.min.y >= rect.min.y && own.max.x < rect.max.x && own.max.y < rect.max.y;
}

void BoardEditorCell::Update(const FrameTime& time) {
    const bool pulsing = m_warning && m_isOn;
    m_warningContainer->object().SetActive(pulsing);
    if (pulsing) {
        m_warningContainer->SetAlpha(
            Pulse::Apply(0.5f, 1, static_cast<float>(time.elapsed), 1, PulseType::SINE, PulseMode::PING_PONG));
    }
}

void BoardEditorCell::OnPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::PRIMARY)
        return;
    Shared<Brush>().on = !m_isOn;
    Paint(!m_isOn);
}

void BoardEditorCell::OnPointerEnter(const PointerEvent&) {
    m_highlightContainer->SetActive(true);
    if (runtime().input().pointerHeld() && m_isOn != Shared<Brush>().on)
        Paint(!m_isOn);
}

bool BoardEditorCell::Contains(Vec2 localPoint) const {
    const Vec2 share = glm::abs(localPoint) / (object().size() / 2.0f);
    return share.x + share.y / 2 <= 1;
}

void BoardEditorCell::Paint(bool on) {
    SetOn(on);
    if (m_callback)
        m_callback(*this);
}

} // namespace authoring
