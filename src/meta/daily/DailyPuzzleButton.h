#pragma once

#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "ui/widgets/CountdownText.h"

namespace meta {

/// The daily puzzle on the world map: the medal that is next, the wait for it, or why there is none to play.
/// While it shows, it starts the new day at midnight.
class DailyPuzzleButton : public engine::Component {
public:
    enum class State { LOCKED, READY, TIMER, COMPLETE };

    void Init();
    void Refresh();
    State state() const { return m_state; }

private:
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void UpdateTimer();

    State m_state = State::LOCKED;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::SceneObject> m_medalBronze;
    engine::Ref<engine::SceneObject> m_medalSilver;
    engine::Ref<engine::SceneObject> m_medalGold;
    engine::Ref<engine::SceneObject> m_medalAll;
    engine::Ref<engine::Text> m_statusText;
    engine::Ref<ui::CountdownText> m_timerText;
    engine::Ref<engine::SceneObject> m_pressed;
    engine::Ref<engine::SceneObject> m_playContainer;
    engine::Ref<engine::SceneObject> m_rewardedVideoEnabled;
    engine::Ref<engine::SceneObject> m_rewardedVideoDisabled;
};

} // namespace meta
