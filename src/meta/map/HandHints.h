#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace puzzle {
class TutorialOverlay;
}

namespace meta {

class FeatureButtons;
class WorldList;

/// Knows which novelty on the map the player has yet to be shown, and points the hand at it. It sits on the overlay.
class HandHints : public engine::Component {
public:
    enum class Hint { PLAY, DAILY_PUZZLE, WEEKLY_PUZZLE, TOURNAMENT };

    void Init(WorldList& list, FeatureButtons& buttons);

    /// The first of these that is due and can be followed now.
    std::optional<Hint> FirstDue(std::initializer_list<Hint> hints) const;
    /// A feature's hint is then no longer due.
    void Show(Hint hint);
    void Hide();
    /// Whether what the hand points at has stopped taking taps, which would leave no way out.
    bool stranded() const;

private:
    bool IsDue(Hint hint) const;
    bool IsSecondWorldAhead() const;
    engine::SceneObject& TargetOf(Hint hint) const;

    engine::Ref<puzzle::TutorialOverlay> m_tutorialOverlay;
    engine::Ref<WorldList> m_list;
    engine::Ref<FeatureButtons> m_buttons;
    engine::Ref<engine::SceneObject> m_target;
    bool m_dailyPuzzleUnlocked = false;
    bool m_weeklyPuzzleUnlocked = false;
};

} // namespace meta
