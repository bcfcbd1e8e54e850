/*
 * Replays the queued events once per dispatch, turning keys into pressed, held and released bits
 * and passing pointer events to the router. Pressed and released bits last until the next
 * dispatch, held ones until a key up, a cancel or `ConsumeKey`.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::Dispatch() {
    m_keysPressed.reset();
    m_keysReleased.reset();
    m_pointerPressed = false;

    // Listeners may push events during the loop; those land in the other vector and wait for the
    // next dispatch.
    std::swap(m_queue, m_dispatching);
    for (const InputEvent& event : m_dispatching)
        std::visit([this](const auto& concrete) { Handle(concrete); }, event);
    m_dispatching.clear();
}

void Input::ConsumeKey(Key key) {
    m_keysPressed.reset(Index(key));
    // With the held bit gone, the later key up sets no released bit, so the rest of the stroke
    // stays hidden.
    m_keysHeld.reset(Index(key));
    m_keysReleased.reset(Index(key));
}

void Input::Handle(const input::PointerDown& event) {
    m_pointerPressed |= event.button == PointerButton::PRIMARY;
    m_router.Down(event.pointer, event.button, event.position);
}

void Input::Handle(const input::PointerMove& event) {
    m_router.Move(event.pointer, event.position);
}

void Input::Handle(const input::PointerUp& event) {
    m_router.Up(event.pointer, event.button, event.position);
}

void Input::Handle(const input::Wheel& event) {
    m_router.Scroll(event.position, event.notches);
}

void Input::Handle(const input::KeyDown& event) {
    if (!event.repeat) {
        m_keysPressed.set(Index(event.key));
        m_keysHeld.set(Index(event.key));
    }
    OnKeyStroke.Raise(event.key);
}

void Input::Handle(const input::KeyUp& event) {
    if (KeyHeld(event.key))
        m_keysReleased.set(Index(event.key));
    m_keysHeld.reset(Index(event.key));
}

void Input::Handle(const input::TextTyped& event) {
    OnTextTyped.Raise(event.text);
}

void Input::Handle(const input::Cancel&) {
    m_keysHeld.reset();
    m_router.Cancel();
}

} // namespace engine
