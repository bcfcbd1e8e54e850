#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/TimedState.h"
#include "engine/text/Text.h"
#include "meta/gacha/GachaPack.h"

namespace meta {

/// One gift box: it glows while it can be picked, then shakes and bursts to show its prize.
class GachaGiftElement : public engine::Component {
public:
    enum class State {
        IDLE,
        BOX_SHAKING,
        BOX_SHAKING_DELAY,
        BOX_DISAPPEARING,
        BOX_DISAPPEARING_DELAY,
        PRIZE_VISIBLE,
        DONE,
    };
    using Callback = std::function<void(GachaGiftElement&)>;

    static constexpr std::array<engine::Vec2, 3> POSITION{{{-245, 0}, {0, 0}, {245, 0}}};

    /// The box is named "Gift" and its index.
    static GachaGiftElement& Create(engine::SceneObject& parent, const GachaPack& pack, int index,
                                    Callback clickCallback, Callback animationCompleteCallback);

    const GachaItem& gachaItem() const { return m_gachaItem; }
    void SetGachaItem(GachaItem item);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    void Open() { SetState(State::BOX_SHAKING); }
    /// Cuts the opening short; its callback is then never called.
    void Skip();

private:
    void Init(int index, Callback clickCallback, Callback animationCompleteCallback);
    bool lively() const override { return m_state != State::IDLE; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void UpdateGlow(const engine::FrameTime& time, bool lit);
    /// Poses the burst, from 0 (closed) to 1.
    void ShowBurst(float progress);

    engine::TimedState<State> m_state{State::IDLE};
    int m_index = 0;
    GachaItem m_gachaItem;
    bool m_interactable = false;
    Callback m_animationCompleteCallback;
    float m_alphaAnimationVelocity = 0;

    engine::Ref<engine::CanvasGroup> m_prize;
    engine::Ref<engine::Text> m_counterText;
    /// By rank.
    std::array<engine::Ref<engine::SceneObject>, 3> m_icons;
    engine::Ref<engine::CanvasGroup> m_box;
    engine::Ref<engine::Image> m_glow;
};

} // namespace meta
