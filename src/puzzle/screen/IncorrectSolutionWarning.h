#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace puzzle {

class Level;

/// Tells the player that the board is full but wrong, until a piece is taken off it.
class IncorrectSolutionWarning : public engine::Component {
public:
    void Init(Level& level);
    void Reset();

private:
    void OnCreated() override;
    void OnEnabled() override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;

    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<Level> m_level;
    float m_targetAlpha = 0;
    float m_alphaSmoothing = 0;
};

} // namespace puzzle
