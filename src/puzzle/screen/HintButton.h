#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace puzzle {

class FreeHintTimer;
class Level;

/// The button that sells hints: shows what the next one costs, be that coins, a video or nothing, and gets it.
class HintButton : public engine::Component {
public:
    /// Whether the player has come far enough to be shown the button, and has never used a hint.
    static bool ShouldShowHintTutorial();

    void Init(Level& level, FreeHintTimer& freeHintTimer);
    /// Takes up the video offer or pays for a hint. False when the player lacks the coins.
    bool Buy();

private:
    void LateUpdate(const engine::FrameTime& time) override;

    engine::Ref<Level> m_level;
    engine::Ref<FreeHintTimer> m_freeHintTimer;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::SceneObject> m_priceContainer;
    engine::Ref<engine::Text> m_price;
    engine::Ref<engine::SceneObject> m_videoIcon;
    engine::Ref<engine::SceneObject> m_freeLabel;
    std::optional<int> m_shownPrice;
};

} // namespace puzzle
