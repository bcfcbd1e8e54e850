#pragma once

#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"

#include <array>

namespace engine {
class Image;
}
namespace ui {
class CurrencyCounter;
}

namespace puzzle {

class CoinPrize;

/// The gift box: it grows in, loses its lid, and lets out a coin that is then collected.
class GiftAnimation : public engine::Component {
public:
    enum class State { HIDDEN, APPEARING, SHOWING, OPENING, OPEN, COLLECTING };

    void Init(ui::CurrencyCounter& coinCounter);
    void Reset() { SetState(State::HIDDEN); }
    void ShowValue(int coinReward);
    void Open(int coinReward);
    void Collect(bool multiplied, int updatedCoinReward);
    /// Jumps to the open box or, during the collection, to its end.
    void Skip();
    bool animating() const;

private:
    static constexpr std::array STATE_DURATION{0.0f, 0.35f, 0.5f, 0.35f, 0.0f, 0.0f};

    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    /// Each takes its progress from 0 to 1.
    void PoseBox(float progress);
    void PoseLid(float progress);

    engine::TimedState<State> m_state{State::HIDDEN};
    engine::Ref<engine::SceneObject> m_boxContainer;
    engine::Ref<engine::Image> m_top;
    engine::Ref<engine::Image> m_rays;
    engine::Ref<CoinPrize> m_prize;
    engine::Vec2 m_topStartPosition;
    engine::Vec2 m_prizeOrigin;
};

} // namespace puzzle
