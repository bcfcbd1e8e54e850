#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "meta/weekly/claim/ClaimAnimation.h"
#include "ui/animations/ShineEffect.h"

namespace meta {

/// Pops the claim button in with a shine, and shrinks it away, through these states in this order.
enum class WeeklyPuzzleClaimButtonState {
    INITIAL,
    APPEARING_DELAY,
    APPEARING,
    IDLE,
    DISAPPEARING_DELAY,
    DISAPPEARING,
    DONE
};

class WeeklyPuzzleClaimButton : public ClaimAnimation<WeeklyPuzzleClaimButtonState> {
public:
    using State = WeeklyPuzzleClaimButtonState;

    void Init();
    void AnimateAppearance(float delay) { StartAfter(State::APPEARING_DELAY, delay); }
    void AnimateDisappearance(float delay) { StartAfter(State::DISAPPEARING_DELAY, delay); }

private:
    void OnEntered(State state) override;
    void Pose() override;
    float duration() const override;

    engine::Ref<engine::CanvasGroup> m_container;
    engine::Ref<ui::ShineEffect> m_shineEffect;
};

} // namespace meta
