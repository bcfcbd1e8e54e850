#pragma once

#include "engine/core/TimedState.h"
#include "ui/menus/MenuScreen.h"

#include <array>

namespace engine {
class CanvasGroup;
class RawImage;
class Text;
} // namespace engine

namespace app {

/// The screen "splash": takes over from the loader, tells once of a damaged profile that the start has set aside, asks
/// once for privacy consent, and opens the world map or, for a new player, the very first level.
class SplashScreen : public ui::MenuScreen {
public:
    enum class State {
        INITIAL,
        PROGRESS_BAR_FADING_OUT,
        PROGRESS_BAR_FADING_OUT_DELAY,
        DAMAGED_PROFILE_POPUP,
        CONSENT_POPUP,
        FADING_OUT,
        DONE
    };

private:
    static constexpr std::array STATE_DURATION{0.0f, 0.5f, 0.25f, 0.0f, 0.0f, 0.0f, 0.0f};

    void OnInit() override;
    void OnShow(const ui::Params&) override { SetState(State::INITIAL); }
    void OnHide() override;
    void OnButtonClicked(std::string_view name) override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    /// What follows the notices: the consent, unless given.
    void AskForConsent();
    void TellOfDamagedProfile();
    void CheckTextLinkClicks() const;

    engine::TimedState<State> m_state{State::INITIAL};
    engine::Ref<engine::RawImage> m_logo;
    engine::Ref<engine::CanvasGroup> m_progressContainer;
    engine::Ref<engine::SceneObject> m_consentContainer;
    engine::Ref<engine::Text> m_consentBody;
};

} // namespace app
