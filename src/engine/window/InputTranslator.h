#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <utility>

union SDL_Event;

namespace engine {

class Canvas;
class Input;

/// Turns the window system's mouse, touch and keyboard events into the engine's.
class InputTranslator {
public:
    InputTranslator(Input& input, const Canvas& canvas) : m_input(input), m_canvas(canvas) {}

    /// In the units of the mouse's position, which on a high-density display are larger than pixels.
    void SetWindowSize(Vec2i size) { m_windowSize = glm::max(size, 1); }

    void Translate(const SDL_Event& event);
    /// Ends the hovering, unless a drag goes on outside the window.
    void MouseLeft();
    void Cancel();

private:
    /// From shares of the window's size, counted from its top left corner.
    Vec2 ToWorld(Vec2 share) const;
    Vec2 MoveMouse(int x, int y);
    void TranslateButton(const SDL_Event& event);
    void TranslateFinger(const SDL_Event& event);
    void TranslateKey(const SDL_Event& event);

    Input& m_input;
    const Canvas& m_canvas;
    Vec2 m_windowSize{1};
    Vec2 m_mouse;
    /// The pointer number of each finger that is down, by its device and its id there.
    std::map<std::pair<std::int64_t, std::int64_t>, int> m_fingers;
    int m_lastFinger = 0;
};

} // namespace engine
