#pragma once

#include "engine/canvas/Image.h"
#include "engine/text/Text.h"
#include "tournament/TournamentManager.h"
#include "ui/widgets/CountdownText.h"

#include <optional>

namespace tournament {

/// The tournament at a glance on the world map: a countdown, the player's place, or that it cannot be reached.
class TournamentButton : public engine::Component {
public:
    void Init();
    void Refresh();

private:
    using Status = TournamentManager::Status;

    void Update(const engine::FrameTime& time) override;
    void ShowRank(int rank);

    Status m_displayedStatus = Status::LOCKED;
    std::optional<int> m_displayedRank;
    engine::Ref<ui::CountdownText> m_statusText;
    engine::Ref<engine::SceneObject> m_rankContainer;
    engine::Ref<engine::Image> m_rankIcon;
    engine::Ref<engine::Text> m_rankText;
    engine::Ref<engine::SceneObject> m_offlineContainer;
};

} // namespace tournament
