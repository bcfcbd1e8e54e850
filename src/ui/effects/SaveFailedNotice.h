#pragma once

#include "engine/scene/Component.h"
#include "foundation/profile/Profile.h"
#include "foundation/strings/LocalizedText.h"

namespace ui {

/// Tells the player, without stopping play, that progress cannot be saved and why, and keeps trying to save it, so
/// that everything the game holds is written as soon as the disk takes it again. It stays on an object that is always
/// active; its child "SaveFailed" is the notice, with the label "SaveFailedReason". It takes the band at the foot of
/// the canvas that the ad banner takes, over the banner if one shows, and the screens keep clear of it as they do of
/// the banner.
class SaveFailedNotice : public engine::Component {
public:
    /// Seconds between two tries while saves fail. Each change that the game saves is a try as well.
    static constexpr float RETRY_INTERVAL = 4;

private:
    void OnCreated() override;
    void Update(const engine::FrameTime& time) override;
    /// A last try: the disk may have room by now.
    void OnApplicationQuit() override;
    void Show(foundation::Profile::SaveFailure failure);

    engine::Ref<engine::SceneObject> m_notice;
    engine::Ref<foundation::LocalizedText> m_reason;
    float m_sinceLastTry = 0;
};

} // namespace ui
