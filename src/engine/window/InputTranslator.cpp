/*
 * Turns SDL events into the engine's input events and pushes them to m_input as they come. Mouse
 * and finger positions both reach ToWorld as shares of the window. m_mouse keeps the last mouse
 * position, which wheel events reuse, and m_fingers maps the fingers that are down to pointer
 * numbers.
 */
#include "engine/window/InputTranslator.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"

#include <SDL.h>

namespace engine {

namespace {

std::optional<PointerButton> ToButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::PRIMARY;
    case SDL_BUTTON_RIGHT: return PointerButton::SECONDARY;
    case SDL_BUTTON_MIDDLE: return PointerButton::MIDDLE;
    default: return std::nullopt;
    }
}

std::optional<Key> ToKey(const SDL_Keysym& key) {
    // Digits go by their place, since some layouts have other signs there. Both rows end with the zero.
    for (const SDL_Scancode one : {SDL_SCANCODE_1, SDL_SCANCODE_KP_1}) {
        // The first key of a row gives (0 + 1) % 10 = 1, and the tenth gives (9 + 1) % 10 = 0.
        if (key.scancode >= one && key.scancode < one + 10)
            return DigitKey((key.scancode - one + 1) % 10);
    }
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::RETURN;
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    case SDLK_DELETE: return Key::DELETE;
    case SDLK_HOME: return Key::HOME;
    case SDLK_END: return Key::END;
    case SDLK_LEFT: return Key::LEFT;
    case SDLK_RIGHT: return Key::RIGHT;
    case SDLK_UP: return Key::UP;
    case SDLK_DOWN: return Key::DOWN;
    case SDLK_PAGEUP: return Key::PAGE_UP;
    case SDLK_PAGEDOWN: return Key::PAGE_DOWN;
    default: return std::nullopt;
    }
}

std::string ClipboardText() {
    // SDL hands over a buffer that must be released with SDL_free; the pointer does so after the
    // text is copied into the result.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

} // namespace

void InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: m_input.Push(input::PointerMove{MoveMouse(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TranslateButton(event); break;
    case SDL_MOUSEWHEEL: m_input.Push(input::Wheel{m_mouse, {event.wheel.preciseX, event.wheel.preciseY}}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TranslateFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event); break;
    case SDL_TEXTINPUT: m_input.Push(input::TextTyped{event.text.text}); break;
    default: break;
    }
}

// Reports the pointer well outside the canvas, but not while a button or pointer is held, so that
// a drag does not jump away. m_mouse is left as it was.
void InputTranslator::MouseLeft() {
    if (SDL_GetMouseState(nullptr, nullptr) == 0 && !m_input.pointerHeld())
        m_input.Push(input::PointerMove{ToWorld({-1, -1})});
}

void InputTranslator::Cancel() {
    // Fingers still down are forgotten, so their later moves and lifts find no entry and are
    // dropped until they touch anew.
    m_fingers.clear();
    m_input.Push(input::Cancel{});
}

Vec2 InputTranslator::ToWorld(Vec2 share) const {
    // A mouse at 400 in a window 800 wide has the share 0.5, which is pixel 800 on a canvas 1600
    // pixels wide.
    return m_canvas.PixelToWorld(share * Vec2(m_canvas.pixelSize()));
}

Vec2 InputTranslator::MoveMouse(int x, int y) {
    return m_mouse = ToWorld(Vec2(x, y) / m_windowSize);
}

void InputTranslator::TranslateButton(const SDL_Event& event) {
    const auto button = ToButton(event.button.button);
    // A button with no counterpart is dropped before the mouse position is updated.
    if (!button)
        return;
    const Vec2 position = MoveMouse(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        m_input.Push(input::PointerDown{position, *button});
    else
        m_input.Push(input::PointerUp{position, *button});
}

void InputTranslator::TranslateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const std::pair id(finger.touchId, finger.fingerId);
    const Vec2 position = ToWorld({finger.x, finger.y});
    if (event.type == SDL_FINGERDOWN) {
        // A touchpad's fingers move the mouse; they are not on the screen.
        if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
            return;
        // Each touch gets a new number, so a finger put down again is not taken for the earlier
        // one.
        m_fingers[id] = ++m_lastFinger;
        m_input.Push(input::PointerDown{.position = position, .pointer = m_lastFinger});
        return;
    }
    const auto known = m_fingers.find(id);
    if (known == m_fingers.end())
        return;
    if (event.type == SDL_FINGERMOTION) {
        m_input.Push(input::PointerMove{position, known->second});
    } else {
        m_input.Push(input::PointerUp{.position = position, .pointer = known->second});
        // Erased last, since the event above still reads the pointer number from this entry.
        m_fingers.erase(known);
    }
}

void InputTranslator::TranslateKey(const SDL_Event& event) {
    const SDL_Keysym& symbol = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    // Named keys win over the paste shortcut. Ctrl+V sends the clipboard as typed text, again on
    // each key repeat, and its release sends nothing.
    if (const auto key = ToKey(symbol))
        m_input.Push(down ? InputEvent(input::KeyDown{*key, event.key.repeat != 0}) : input::KeyUp{*key});
    else if (down && symbol.sym == SDLK_v && (symbol.mod & KMOD_CTRL))
        m_input.Push(input::TextTyped{ClipboardText()});
}

} // namespace engine
