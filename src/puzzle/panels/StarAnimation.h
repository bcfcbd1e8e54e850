#pragma once

#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}
namespace ui {
class CurrencyCounter;
}

namespace puzzle {

/// Pops the earned star up over the panel, then flies it into the star counter.
class StarAnimation : public engine::Component {
public:
    enum class State { HIDDEN, APPEARING, FLYING };

    void Init(ui::CurrencyCounter& starCounter);
    void Play() { SetState(State::APPEARING); }
    /// Hides the star, with the counter up to date.
    void Skip();
    /// True from take-off: the panel moves on while the star is still in the air.
    bool done() const { return m_state != State::APPEARING; }

private:
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void Appear();
    void Fly();

    engine::TimedState<State> m_state{State::HIDDEN};
    engine::Ref<engine::Image> m_visual;
    engine::Ref<ui::CurrencyCounter> m_starCounter;
};

} // namespace puzzle
