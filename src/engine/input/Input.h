#pragma once

#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "engine/input/PointerRouter.h"

#include <bitset>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// What the window, or a test, reports. Positions are in world units; pointer 0 is the mouse, the others are fingers.
namespace input {
struct PointerDown {
    Vec2 position;
    PointerButton button = PointerButton::PRIMARY;
    int pointer = 0;
};
struct PointerMove {
    Vec2 position;
    int pointer = 0;
};
struct PointerUp {
    Vec2 position;
    PointerButton button = PointerButton::PRIMARY;
    int pointer = 0;
};
struct Wheel {
    Vec2 position;
    Vec2 notches;
};
struct KeyDown {
    Key key;
    bool repeat = false;
};
struct KeyUp {
    Key key;
};
struct TextTyped {
    std::string text;
};
/// The window lost the pointer or the focus: presses and drags end where they are, without a click.
struct Cancel {};
} // namespace input

using InputEvent = std::variant<input::PointerDown, input::PointerMove, input::PointerUp, input::Wheel, input::KeyDown,
                                input::KeyUp, input::TextTyped, input::Cancel>;

/// Queues input and delivers it, in order, at the start of the next frame.
class Input {
public:
    explicit Input(Canvas& canvas) : m_router(canvas) {}

    void Push(InputEvent event) { m_queue.push_back(std::move(event)); }
    void Dispatch();

    /// Went down in this frame; is down; came up in this frame.
    bool KeyPressed(Key key) const { return m_keysPressed[Index(key)]; }
    bool KeyHeld(Key key) const { return m_keysHeld[Index(key)]; }
    bool KeyReleased(Key key) const { return m_keysReleased[Index(key)]; }
    /// Hides this stroke of a key, up to and including its release, from everything that asks later.
    void ConsumeKey(Key key);

    /// The primary button or any finger, whatever it hit.
    bool pointerPressed() const { return m_pointerPressed; }
    bool pointerHeld() const { return m_router.primaryHeld(); }
    /// Of the first finger, or of the mouse when no finger is down.
    Vec2 pointerPosition() const { return m_router.position(); }
    int touchCount() const { return m_router.touchCount(); }

    PointerRouter& router() { return m_router; }

    /// For text fields: every stroke of a key, repeats included, and the text that was typed.
    Event<Key> OnKeyStroke;
    Event<std::string_view> OnTextTyped;

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void Handle(const input::PointerDown& event);
    void Handle(const input::PointerMove& event);
    void Handle(const input::PointerUp& event);
    void Handle(const input::Wheel& event);
    void Handle(const input::KeyDown& event);
    void Handle(const input::KeyUp& event);
    void Handle(const input::TextTyped& event);
    void Handle(const input::Cancel& event);

    PointerRouter m_router;
    std::vector<InputEvent> m_queue;
    std::vector<InputEvent> m_dispatching;
    std::bitset<KEY_COUNT> m_keysPressed;
    std::bitset<KEY_COUNT> m_keysHeld;
    std::bitset<KEY_COUNT> m_keysReleased;
    bool m_pointerPressed = false;
};

} // namespace engine
