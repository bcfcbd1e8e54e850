/*
 * Moves a runtime forward by hand: each frame first advances the stepped clock and then runs.
 * Input is queued and takes effect in the frame that follows it.
 */
#include "support/stages/Stage.h"

#include "engine/templates/TemplateLibrary.h"

namespace support {

using namespace engine;

Stage::Stage(const std::filesystem::path& resourceFolder)
    : m_runtime(m_clock, {.resourceFolder = resourceFolder, .dataFolder = m_dataFolder.path()}) {}

SceneObject& Stage::Build(std::string_view description) {
    SceneObject& top = m_runtime.templates().Instantiate(ParseJson(description), "test", root());
    // Laid out at once, so that rectangles are right for a Tap before any frame has run.
    m_runtime.scene().UpdateLayout();
    return top;
}

void Stage::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_clock.Advance(FRAME);
        m_runtime.RunFrame();
    }
}

void Stage::Wait(double seconds) {
    // Rounded, since the division may fall just short of a whole number: 0.2 seconds are 12
    // frames.
    Step(RoundToInt(seconds / FRAME));
}

void Stage::Send(InputEvent event) {
    m_runtime.input().Push(std::move(event));
    Step();
}

void Stage::Tap(Vec2 point) {
    // Only queued: the frame that Send runs delivers both events.
    m_runtime.input().Push(input::PointerDown{point});
    Send(input::PointerUp{point});
}

void Stage::Drag(Vec2 from, Vec2 to, int frames) {
    Send(input::PointerDown{from});
    // Starting at 1 makes the last move land exactly on `to`. Ten moves take twelve frames with
    // the press and the release.
    for (int i = 1; i <= frames; ++i)
        Send(input::PointerMove{Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))});
    Send(input::PointerUp{to});
}

void Stage::Stroke(Key key) {
    m_runtime.input().Push(input::KeyDown{key});
    Send(input::KeyUp{key});
}

} // namespace support
