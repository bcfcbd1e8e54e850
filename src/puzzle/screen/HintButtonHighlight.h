#pragma once

#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}
namespace ui {
class Tweener;
}

namespace puzzle {

/// Makes the hint button glow when the player seems stuck, or while a free hint is on offer.
/// Template key: "glow", the object with the tween.
class HintButtonHighlight : public engine::Component {
public:
    enum class State { IDLE, ANIMATING, INACTIVE };

private:
    void Configure(engine::Properties& properties) override;
    void OnCreated() override;
    void OnEnabled() override;
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);

    engine::TimedState<State> m_state{State::IDLE};
    engine::Ref<ui::Tweener> m_glow;
    engine::Ref<engine::Button> m_button;
};

} // namespace puzzle
