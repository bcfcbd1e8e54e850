#pragma once

#include "engine/core/TimedState.h"
#include "meta/weekly/WeeklyPatterns.h"
#include "puzzle/mesh/PieceVisual.h"
#include "puzzle/records/LevelProperties.h"

namespace meta {

/// One day's region of the weekly board: covered by frosted glass with the day's number until its level is won, when
/// it flares up and settles into its part of the picture.
class WeeklyPuzzlePieceVisual : public engine::Component {
public:
    enum class State {
        HIDDEN,
        POTENTIAL,
        ACTIVE,
        REVEALED,
        COMPLETE,
        ACTIVATE_ANIMATION_DELAY,
        ACTIVATE_ANIMATION,
        REVEAL_ANIMATION_DELAY,
        REVEAL_ANIMATION_FADING_IN,
        REVEAL_ANIMATION_FADING_OUT,
        COMPLETE_ANIMATION_DELAY,
        COMPLETE_ANIMATION
    };

    /// A region in editor mode shows the picture and its number, and takes no states.
    static WeeklyPuzzlePieceVisual& Create(engine::SceneObject& board, const puzzle::LevelProperties& level,
                                           std::shared_ptr<engine::Material> imageMaterial,
                                           std::shared_ptr<const WeeklyPatterns> covers, bool editorMode);
    /// The box around the level's cells, in the board's space.
    static engine::Rect GetBounds(const puzzle::LevelProperties& level);

    /// That of its level, and so of its weekday.
    int index() const { return m_index; }
    State state() const { return m_state; }
    void SetState(State state);
    /// Takes the look for a week with `daysSolved` levels won, on the weekday `today`.
    void Refresh(int daysSolved, int today);

    void Reveal(float delay);
    void Activate(float delay);
    void Complete(float delay);
    void SkipAnimation();
    /// Its activation does not count.
    bool animating() const { return m_state.get() >= State::REVEAL_ANIMATION_DELAY; }

private:
    void Init(const puzzle::LevelProperties& level, std::shared_ptr<engine::Material> imageMaterial,
              std::shared_ptr<const WeeklyPatterns> covers, bool editorMode);
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void StartAfter(float delay, State waiting, State moving);
    std::shared_ptr<engine::Material> GetMaterial() const;
    /// Brings everything that moves to where the state's timer has it.
    void Pose();
    void SetFactor(std::string_view name, float value);

    engine::TimedState<State> m_state{State::HIDDEN};
    float m_animationDelay = 0;
    int m_index = 0;
    engine::Ref<puzzle::PieceVisual> m_visual;
    engine::Ref<puzzle::PieceVisual> m_glowVisual;
    std::shared_ptr<engine::Material> m_completeMaterial;
    std::shared_ptr<engine::Material> m_revealFadeOutMaterial;
    std::shared_ptr<const WeeklyPatterns> m_covers;
    /// The day's number, shown while it is covered.
    engine::Ref<engine::SceneObject> m_number;
    bool m_editorMode = false;
};

} // namespace meta
