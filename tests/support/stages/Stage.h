#pragma once

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "support/Folders.h"

#include <filesystem>
#include <string_view>

namespace support {

/// A bare runtime on a stepped clock, for testing components without starting the game.
class Stage {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit Stage(const std::filesystem::path& resourceFolder = BuildFolder() / "resources");

    engine::Runtime& runtime() { return m_runtime; }
    engine::SteppedClock& clock() { return m_clock; }
    engine::SceneObject& root() { return m_runtime.scene().root(); }

    /// Adds the objects of a template given as JSON text.
    engine::SceneObject& Build(std::string_view description);
    engine::SceneObject& Get(std::string_view path) { return root().Get(path); }
    template <typename T>
    T& Get(std::string_view path) {
        return root().Get<T>(path);
    }

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Delivers the input and runs a frame.
    void Send(engine::InputEvent event);
    /// Presses and releases within one frame, on the middle of an object or on a point.
    void Tap(std::string_view path) { Tap(Get(path).worldRect().center()); }
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    void Stroke(engine::Key key);

private:
    engine::TemporaryFolder m_dataFolder;
    engine::SteppedClock m_clock;
    engine::Runtime m_runtime;
};

} // namespace support
