#pragma once

#include "engine/text/Text.h"
#include "platform/Sheet.h"

#include <optional>

namespace platform {

/// A full-screen placeholder ad. It counts as accepted when it is closed after its time is up.
/// Template key: "duration" in seconds. A card that has one shows "Waiting", with the label "Countdown" and the bar
/// "Progress", and then "Done".
class HouseCard : public Sheet {
public:
    /// Shows a card above everything else; null, and logged, when its template cannot be made.
    static HouseCard* Open(std::string_view prefab, EndedCallback onEnded);

    engine::Event<> OnClicked;
    /// Once, when a card with a duration turns to "Done".
    engine::Event<> OnTimeUp;

private:
    void Configure(engine::Properties& properties) override;
    void OnCreated() override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void ShowProgress();
    void Close() { End(m_elapsed >= m_duration); }

    float m_duration = 0;
    float m_elapsed = 0;
    std::optional<int> m_secondsShown;
    engine::Ref<engine::SceneObject> m_waiting;
    engine::Ref<engine::SceneObject> m_done;
    engine::Ref<engine::SceneObject> m_progress;
    engine::Ref<engine::Text> m_countdown;
};

} // namespace platform
