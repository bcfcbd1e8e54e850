#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/TimedState.h"
#include "engine/text/Text.h"
#include "puzzle/records/WorldProperties.h"
#include "ui/animations/ShineEffect.h"
#include "ui/tweens/Tweener.h"

#include <functional>

namespace meta {

/// One card of the album: a finished picture, its week, and a button to share it.
class WeeklyPuzzlePolaroid : public engine::Component {
public:
    enum class State { HIDDEN, VISIBLE, APPEARING_ANIMATION_DELAY, APPEARING_ANIMATION };
    using ClickCallback = std::function<void(WeeklyPuzzlePolaroid&)>;

    /// Null for a world that belongs to no week. The world must outlive the card. Without a callback the card has no
    /// button.
    static WeeklyPuzzlePolaroid* Create(engine::SceneObject& parent, const puzzle::WorldProperties& world,
                                        ClickCallback clickCallback, bool visible = true);

    const puzzle::WorldProperties& world() const { return *m_world; }
    /// Mirrors the angle at which the template has the card stuck in.
    void LeanOtherWay();

    void Show() { SetState(State::VISIBLE); }
    void Hide() { SetState(State::HIDDEN); }
    void Appear(float delay);
    bool animating() const { return m_state.IsAnyOf(State::APPEARING_ANIMATION_DELAY, State::APPEARING_ANIMATION); }

private:
    void Init(const puzzle::WorldProperties& world, ClickCallback clickCallback, bool visible);
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void ShowTexts();

    engine::TimedState<State> m_state{State::HIDDEN};
    float m_animationDelay = 0;
    const puzzle::WorldProperties* m_world = nullptr;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::SceneObject> m_scaleTransform;
    engine::Ref<ui::ShineEffect> m_shineEffect;
    engine::Ref<engine::Text> m_weekText;
    engine::Ref<engine::Text> m_nameText;
    /// They belong to the card's own objects.
    std::vector<ui::Tweener*> m_tweeners;
};

} // namespace meta
