/*
 * Decides which hint is due and drives the tutorial overlay's hand. FirstDue combines the
 * conditions in IsDue with a check that the target takes taps; Show then uses up the hint and
 * remembers its target, which Hide and stranded() work from. Init must come first, as it binds the
 * overlay and starts listening for unlocks.
 */
#include "meta/map/HandHints.h"

#include "foundation/profile/Profile.h"
#include "meta/map/FeatureButtons.h"
#include "meta/map/WorldList.h"
#include "meta/weekly/WeeklyPuzzleManager.h"
#include "puzzle/tutorials/TutorialOverlay.h"
#include "puzzle/worlds/DailyPuzzleManager.h"
#include "puzzle/worlds/LevelManager.h"
#include "tournament/TournamentManager.h"

#include <algorithm>

namespace meta {

using namespace engine;
using namespace foundation;
using namespace puzzle;
using tournament::TournamentManager;

namespace {

constexpr Vec2 TUTORIAL_PLAY_HAND_OFFSET{250, -100};
constexpr Vec2 TUTORIAL_DAILY_PUZZLE_HAND_OFFSET{330, -50};
constexpr Vec2 TUTORIAL_WEEKLY_PUZZLE_HAND_OFFSET{210, -50};
constexpr Vec2 TUTORIAL_TOURNAMENT_HAND_OFFSET{400, 20};
/// By hint.
constexpr std::array HAND_OFFSET{TUTORIAL_PLAY_HAND_OFFSET, TUTORIAL_DAILY_PUZZLE_HAND_OFFSET,
                                 TUTORIAL_WEEKLY_PUZZLE_HAND_OFFSET, TUTORIAL_TOURNAMENT_HAND_OFFSET};

// The Button is looked up only on an active object, so a hidden target is turned down first.
bool TakesTaps(const SceneObject& button) {
    return button.active() && button.Require<Button>().interactable();
}

} // namespace

void HandHints::Init(WorldList& list, FeatureButtons& buttons) {
    m_list = list;
    m_buttons = buttons;
    Bind(m_tutorialOverlay);
    m_tutorialOverlay->Init();
    // The flags live in this object alone, so these two hints can come only after an unlock heard
    // since Init.
    Listen(DailyPuzzleManager::events().OnUnlocked, [this] { m_dailyPuzzleUnlocked = true; });
    Listen(WeeklyPuzzleManager::events().OnUnlocked, [this] { m_weeklyPuzzleUnlocked = true; });
}

// The order of the list is the priority. Given {DAILY_PUZZLE, TOURNAMENT} with both due but the
// daily button not interactable, the result is TOURNAMENT.
std::optional<HandHints::Hint> HandHints::FirstDue(std::initializer_list<Hint> hints) const {
    // IsDue has to come before TargetOf: for PLAY it rules out a null focused tile, which TargetOf
    // dereferences.
    const Hint* due =
        std::ranges::find_if(hints, [this](Hint hint) { return IsDue(hint) && TakesTaps(TargetOf(hint)); });
    return due == hints.end() ? std::nullopt : std::optional(*due);
}

bool HandHints::IsDue(Hint hint) const {
    switch (hint) {
    case Hint::PLAY: return IsSecondWorldAhead();
    case Hint::DAILY_PUZZLE: return m_dailyPuzzleUnlocked && DailyPuzzleManager::instance().canPlay();
    case Hint::WEEKLY_PUZZLE:
        return m_weeklyPuzzleUnlocked && WeeklyPuzzleManager::instance().isUnlocked() &&
               WeeklyPuzzleManager::instance().hasCurrentPuzzle();
    case Hint::TOURNAMENT: break;
    }
    // Unlike the unlock flags, tutorialShown is kept in the profile, so this hint does not return
    // in a later session.
    return TournamentManager::instance().status() == TournamentManager::Status::ACTIVE &&
           !Profile::instance().tournament().tutorialShown;
}

bool HandHints::IsSecondWorldAhead() const {
    using Status = ProfileProgress::Status;
    const WorldList::Tile* tile = m_list->focused();
    if (!tile || tile->mode() != GameMode::BASIC || tile->world().index != 1)
        return false;
    // Taking front() relies on there being a basic world, which the focused basic tile has just
    // shown.
    const WorldProperties& first = LevelManager::instance().GetWorlds(GameMode::BASIC).front();
    // Comparing the whole record means that any progress in the second world ends the hint, so
    // PLAY needs no flag of its own.
    return Profile::instance().progress().GetWorld(GameMode::BASIC, first.id).status == Status::COMPLETED &&
           tile->progress() == ProfileProgress::World{Status::UNLOCKED, 0};
}

SceneObject& HandHints::TargetOf(Hint hint) const {
    switch (hint) {
    case Hint::PLAY: return m_list->focused()->object();
    case Hint::DAILY_PUZZLE: return m_buttons->daily();
    case Hint::WEEKLY_PUZZLE: return m_buttons->weekly();
    case Hint::TOURNAMENT: break;
    }
    return m_buttons->tournament();
}

void HandHints::Show(Hint hint) {
    switch (hint) {
    // Scrolling would move the tile away from under the hand.
    case Hint::PLAY: m_list->SetFrozen(true); break;
    case Hint::DAILY_PUZZLE: m_dailyPuzzleUnlocked = false; break;
    case Hint::WEEKLY_PUZZLE: m_weeklyPuzzleUnlocked = false; break;
    case Hint::TOURNAMENT:
        // Marked and saved before the hand appears, so quitting during the hint does not bring it
        // back.
        Profile::instance().tournament().tutorialShown = true;
        Profile::instance().Save();
        break;
    }
    // The dock lies at the bottom, so the hand comes from above; and its layout needs a stand-in for the button.
    const bool docked = hint == Hint::TOURNAMENT;
    m_target = TargetOf(hint);
    // The hint's value indexes HAND_OFFSET, so that table must keep the order of the enum:
    // WEEKLY_PUZZLE is 2 and gets {210, -50}.
    m_tutorialOverlay->Show(
        *m_target, {.handOffset = HAND_OFFSET.at(static_cast<std::size_t>(hint)), .flipV = docked, .useProxy = docked});
}

void HandHints::Hide() {
    // Clearing the target as it is tested makes a second Hide do nothing, and leaves the list's
    // frozen state alone when no hint is up.
    if (!std::exchange(m_target, nullptr))
        return;
    m_tutorialOverlay->Hide();
    m_list->SetFrozen(false);
}

bool HandHints::stranded() const {
    return m_target && !TakesTaps(*m_target);
}

} // namespace meta
