/*
 * Moves a band across a material by writing its width, location and factor parameters. `Play`
 * picks and checks the material, `SetState` resets the band with a factor of 0 at each change of
 * state, and `Update` counts off the delay and then drives the sweep through `ShowBand`.
 */
#include "ui/animations/ShineEffect.h"

#include "engine/canvas/Graphic.h"
#include "engine/render/Material.h"

namespace ui {

using namespace engine;

namespace {

constexpr std::string_view WIDTH = "_ShineWidth";
constexpr std::string_view LOCATION = "_ShineLocation";
constexpr std::string_view FACTOR = "_ShineFactor";
constexpr float FADE_IN_DURATION = 0.25f;

} // namespace

void ShineEffect::Play(std::shared_ptr<Material> material, float delay, float duration, float width) {
    if (!material)
        material = m_material;
    if (const auto* graphic = object().GetComponent<Graphic>(); graphic && !material)
        material = graphic->material();
    // Checked before `Stop`, so a rejected call leaves a running sweep alone.
    if (!material || !material->HasParameter(WIDTH) || !material->HasParameter(LOCATION) ||
        !material->HasParameter(FACTOR))
        return;
    // A sweep that is cut short must not leave its band on the other material.
    Stop();
    m_material = std::move(material);
    m_delay = delay;
    m_duration = duration;
    m_width = width;
    m_material->SetFloat(WIDTH, width);
    SetState(delay > 0 ? State::DELAY : State::ANIMATING);
}

void ShineEffect::Update(const FrameTime& time) {
    m_state.Advance(time.unscaledDelta);
    if (m_state == State::DELAY && m_state.Reached(m_delay)) {
        SetState(State::ANIMATING);
    } else if (m_state == State::ANIMATING) {
        ShowBand(m_state.Progress(m_duration), SmoothDamp(m_factor, 1, m_factorVelocity, FADE_IN_DURATION, time.delta));
        if (m_state.Reached(m_duration))
            Stop();
    }
}

void ShineEffect::SetState(State state) {
    m_state.Enter(state);
    // Before the first successful play there is no material to write to.
    if (m_material)
        ShowBand(playing() ? 0 : 1, 0);
}

void ShineEffect::ShowBand(float progress, float factor) {
    m_factor = factor;
    // Half a width of margin at both ends: a width of 0.15 runs from -0.075 to 1.075, passing 0.5
    // halfway.
    m_material->SetFloat(LOCATION, Lerp(-m_width / 2, 1 + m_width / 2, progress));
    m_material->SetFloat(FACTOR, factor);
    object().MarkChanged();
}

} // namespace ui
