#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine
namespace ui {
class Confetti;
class CurrencyCounter;
} // namespace ui

namespace puzzle {

/// What surrounds the level: the counters, its name and the controls, which give way to the celebration of a win.
class GameHud : public engine::Component {
public:
    void Init();
    /// Shows the player's balances and the name of the current level.
    void Refresh();
    /// Brings the controls back, and ends the celebration.
    void ShowControls(bool immediate);
    void Celebrate();
    /// The counters otherwise wait for the star or coin that flies into them.
    void OpenStore();

    ui::CurrencyCounter& starCounter() const { return *m_starCounter; }
    ui::CurrencyCounter& coinCounter() const { return *m_coinCounter; }

private:
    void OnEnabled() override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void RefreshCaption();

    engine::Ref<ui::CurrencyCounter> m_starCounter;
    engine::Ref<ui::CurrencyCounter> m_coinCounter;
    engine::Ref<engine::Button> m_backButton;
    engine::Ref<engine::CanvasGroup> m_controls;
    engine::Ref<engine::CanvasGroup> m_caption;
    /// The free hint's offer takes the caption's place while it shows.
    engine::Ref<engine::CanvasGroup> m_freeHintOffer;
    engine::Ref<engine::CanvasGroup> m_victoryGlow;
    engine::Ref<ui::Confetti> m_confetti;
    bool m_celebrating = false;
    /// From 0, during play, to 1.
    float m_celebration = 0;
};

} // namespace puzzle
