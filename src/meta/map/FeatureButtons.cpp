/*
 * Binds the three feature buttons and their dock, passes refreshes on to them, and fits the list
 * around the dock. Init has to run first, since the accessors and Refresh dereference what it
 * binds.
 */
#include "meta/map/FeatureButtons.h"

#include "meta/daily/DailyPuzzleButton.h"
#include "meta/weekly/WeeklyPuzzleButton.h"
#include "tournament/menus/TournamentButton.h"

namespace meta {

using namespace engine;

void FeatureButtons::Init() {
    Bind(m_dailyPuzzleButton, "ButtonDailyPuzzle");
    Bind(m_weeklyPuzzleButton, "ButtonWeeklyPuzzle");
    Bind(m_tournamentButton, "ButtonTournament");
    Bind(m_dock, "TournamentDock");
    Bind(m_list, "ScrollView");
    m_dailyPuzzleButton->Init();
    m_weeklyPuzzleButton->Init();
    m_tournamentButton->Init();
}

void FeatureButtons::Refresh() {
    m_weeklyPuzzleButton->Refresh();
    m_dailyPuzzleButton->Refresh();
    m_tournamentButton->Refresh();
    UpdateDock();
}

SceneObject& FeatureButtons::daily() const {
    return m_dailyPuzzleButton->object();
}

SceneObject& FeatureButtons::weekly() const {
    return m_weeklyPuzzleButton->object();
}

SceneObject& FeatureButtons::tournament() const {
    return m_tournamentButton->object();
}

void FeatureButtons::OnApplicationPause(bool paused) {
    // A resume can arrive before Init; the null dock then keeps Refresh away from unbound buttons.
    if (!paused && m_dock)
        Refresh();
}

void FeatureButtons::UpdateDock() {
    // The dock's own active flag remembers what the list was last fitted to. Without this test the
    // list would be resized on every frame.
    if (!m_dock || m_dock->active() == tournament().active())
        return;
    m_dock->SetActive(tournament().active());
    const Vec2 room(0, m_dock->size().y);
    // With a dock 200 high, a height delta of -100 becomes -300 when it appears, and -100 again
    // when it goes.
    m_list->SetSizeDelta(m_list->sizeDelta() + (m_dock->active() ? -room : room));
}

} // namespace meta
