#pragma once

#include "engine/canvas/Image.h"
#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "foundation/profile/ProfileProgress.h"
#include "puzzle/records/WorldProperties.h"
#include "ui/animations/PunchAnimation.h"
#include "ui/animations/ShineEffect.h"
#include "ui/tweens/Tweener.h"
#include "ui/widgets/SlicedProgressBar.h"

namespace meta {

/// One world's tile on the map: its picture and name, and whether it is locked, under way or complete.
/// Template keys: "backgroundActive", "backgroundComplete" (sprites).
class WorldSelectionScreenElement : public engine::Component {
public:
    enum class State { PROGRESS_ANIMATION_PRE_DELAY, PROGRESS_BAR_FILLING, PROGRESS_BAR_FILLING_DELAY, IDLE };
    using ClickCallback = std::function<void(WorldSelectionScreenElement&)>;

    static constexpr std::string_view PREFAB_PATH = "Prefabs/UI/Elements/WorldSelectionScreenElement";

    /// The tile is named after the world's id. The world must outlive it.
    static WorldSelectionScreenElement& Create(engine::SceneObject& parent, foundation::GameMode mode,
                                               const puzzle::WorldProperties& world, ClickCallback clickCallback);

    /// Shows what the profile says. For an animation, a world that has just been completed still looks open.
    void Refresh(bool animating = false);
    /// Moves the bar on by the level that has just been completed.
    void Animate();
    void SkipAnimation();
    bool animating() const { return m_state != State::IDLE; }

    void SetShine(bool on);
    void SetGlow(bool on);

    foundation::GameMode mode() const { return m_mode; }
    void SetMode(foundation::GameMode mode);
    const puzzle::WorldProperties& world() const { return *m_world; }
    void SetWorld(const puzzle::WorldProperties& world);
    foundation::ProfileProgress::World progress() const;
    bool interactable() const { return m_button->interactable(); }
    void SetInteractable(bool interactable) { m_button->SetInteractable(interactable); }

private:
    using Status = foundation::ProfileProgress::Status;

    void Configure(engine::Properties& properties) override;
    void OnEnabled() override;
    bool lively() const override { return animating(); }
    void Update(const engine::FrameTime& time) override;

    void Init(foundation::GameMode mode, const puzzle::WorldProperties& world, ClickCallback clickCallback);
    void OnClick();
    void SetState(State state);
    void ShowStatus(Status status);
    void ShowFill(float levels);
    void ShowCount(int levels);

    const engine::Sprite* m_backgroundActive = nullptr;
    const engine::Sprite* m_backgroundComplete = nullptr;
    engine::TimedState<State> m_state{State::IDLE};
    foundation::GameMode m_mode = foundation::GameMode::BASIC;
    const puzzle::WorldProperties* m_world = nullptr;
    ClickCallback m_clickCallback;
    /// The count that the animation ends on.
    int m_progressValueTo = 0;

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_iconFrame;
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::SceneObject> m_progressBarBackground;
    engine::Ref<ui::SlicedProgressBar> m_progressBarFill;
    engine::Ref<engine::Text> m_progressText;
    engine::Ref<ui::PunchAnimation> m_progressPunchAnimation;
    engine::Ref<engine::SceneObject> m_statusBackground;
    engine::Ref<engine::SceneObject> m_statusOpenIcon;
    engine::Ref<engine::SceneObject> m_statusLockedIcon;
    engine::Ref<engine::SceneObject> m_statusCompleteIcon;
    engine::Ref<engine::SceneObject> m_newTag;
    engine::Ref<engine::SceneObject> m_premiumTag;
    engine::Ref<engine::SceneObject> m_priceTag;
    engine::Ref<engine::Text> m_priceText;
    engine::Ref<ui::ShineEffect> m_shine;
    engine::Ref<ui::Tweener> m_glow;
};

} // namespace meta
