#pragma once

#include "engine/scene/Component.h"

namespace tournament {
class TournamentButton;
}

namespace meta {

class DailyPuzzleButton;
class WeeklyPuzzleButton;

/// The daily, weekly and tournament buttons around the world list. The tournament's has a dock of its own, for which
/// the list makes room.
class FeatureButtons : public engine::Component {
public:
    void Init();
    void Refresh();

    engine::SceneObject& daily() const;
    engine::SceneObject& weekly() const;
    engine::SceneObject& tournament() const;

private:
    void OnApplicationPause(bool paused) override;
    void Update(const engine::FrameTime&) override { UpdateDock(); }
    void UpdateDock();

    engine::Ref<DailyPuzzleButton> m_dailyPuzzleButton;
    engine::Ref<WeeklyPuzzleButton> m_weeklyPuzzleButton;
    engine::Ref<tournament::TournamentButton> m_tournamentButton;
    engine::Ref<engine::SceneObject> m_dock;
    /// Stretched, and pivoted at its top.
    engine::Ref<engine::SceneObject> m_list;
};

} // namespace meta
