/*
 * Builds an album card from its prefab and plays its entrance. Create makes the object and hands
 * over to Init, which binds the parts, fills in the picture and texts and sets the first state.
 * From then on state changes go through SetState, which also sets the look each state starts with,
 * while Update counts the delay and drives the growth that ends in VISIBLE. The card keeps a
 * pointer to its world and reads it again whenever the language changes.
 */
#include "meta/weekly/album/WeeklyPuzzlePolaroid.h"

#include "engine/canvas/RawImage.h"
#include "engine/controls/Button.h"
#include "engine/templates/Instantiate.h"
#include "foundation/strings/StringManager.h"
#include "meta/weekly/WeeklyPicture.h"

namespace meta {

using namespace engine;
using namespace foundation;

namespace {

constexpr std::string_view PREFAB_PATH = "Prefabs/UI/Elements/WeeklyPuzzlePolaroid";
constexpr float APPEARING_ANIMATION_DURATION = 0.65f;
/// Where the card stands before its first frame of growth, and where that growth starts.
constexpr float HIDDEN_SCALE = 0.01f;
constexpr float APPEARING_ANIMATION_SCALE = 0.05f;

} // namespace

WeeklyPuzzlePolaroid* WeeklyPuzzlePolaroid::Create(SceneObject& parent, const puzzle::WorldProperties& world,
                                                   ClickCallback clickCallback, bool visible) {
    // Checked before anything is instantiated, so a refused world leaves no object behind, and the
    // later code may dereference the week without asking.
    if (!world.weeklyPuzzle)
        return nullptr;
    auto& card = Instantiate<WeeklyPuzzlePolaroid>(PREFAB_PATH, parent);
    // Week 7 of 2024 gives "Polaroid202407", since the week is padded to two digits.
    card.object().SetName(fmt::format("Polaroid{}{:02}", world.weeklyPuzzle->year, world.weeklyPuzzle->week));
    card.Init(world, std::move(clickCallback), visible);
    return &card;
}

void WeeklyPuzzlePolaroid::Init(const puzzle::WorldProperties& world, ClickCallback clickCallback, bool visible) {
    m_world = &world;
    Bind(m_canvasGroup);
    Bind(m_scaleTransform, "Scale");
    Bind(m_shineEffect, "Image");
    Bind(m_weekText, "WeekText");
    Bind(m_nameText, "NameText");
    // Collected before the SetState below, which already plays or resets them.
    m_tweeners = object().GetComponentsInChildren<ui::Tweener>();
    object().Get<RawImage>("Image").SetTexture(LoadWeeklyThumbnail(world));

    auto& shareButton = object().Get<Button>("ButtonShareAndroid");
    shareButton.object().SetActive(clickCallback != nullptr);
    // The callback is moved away here, so the test for null has to come first. Without a callback
    // the button is inactive, and the empty function is not reached by a tap.
    Listen(shareButton.OnClick, [this, clickCallback = std::move(clickCallback)] { clickCallback(*this); });
    Listen(StringManager::events().OnLanguageChanged, [this](const std::string&) { ShowTexts(); });
    ShowTexts();
    SetState(visible ? State::VISIBLE : State::HIDDEN);
}

void WeeklyPuzzlePolaroid::ShowTexts() {
    m_weekText->SetText(
        Localize("weekly-puzzle-date-format", m_world->weeklyPuzzle->week, m_world->weeklyPuzzle->year));
    m_nameText->SetText(Localize(m_world->name));
}

void WeeklyPuzzlePolaroid::LeanOtherWay() {
    m_scaleTransform->SetRotation(-m_scaleTransform->rotation());
    // Only the horizontal offset changes sign: a card at (12, -5) moves to (-12, -5). A second
    // call would undo the first.
    m_scaleTransform->SetAnchoredPosition(m_scaleTransform->anchoredPosition() * Vec2(-1, 1));
}

void WeeklyPuzzlePolaroid::Appear(float delay) {
    m_animationDelay = delay;
    SetState(delay > 0 ? State::APPEARING_ANIMATION_DELAY : State::APPEARING_ANIMATION);
}

void WeeklyPuzzlePolaroid::SetState(State state) {
    m_state.Enter(state);
    // The template's tweens fade the card in. Its sparkles outlast its growth, so those are left to finish.
    if (state == State::APPEARING_ANIMATION) {
        std::ranges::for_each(m_tweeners, &ui::Tweener::Play);
        m_shineEffect->PlayMasked(0);
    } else if (state != State::VISIBLE) {
        std::ranges::for_each(m_tweeners, &ui::Tweener::Reset);
    }
    m_canvasGroup->SetAlpha(state == State::VISIBLE ? 1 : 0);
    // Touches stay blocked until VISIBLE, so the card cannot be shared in the middle of its
    // entrance.
    m_canvasGroup->SetBlocksTouches(state == State::VISIBLE);
    m_scaleTransform->SetScale(state == State::VISIBLE ? 1 : HIDDEN_SCALE);
}

void WeeklyPuzzlePolaroid::Update(const FrameTime& time) {
    m_state.Advance(time.delta);
    if (m_state == State::APPEARING_ANIMATION_DELAY && m_state.Reached(m_animationDelay)) {
        SetState(State::APPEARING_ANIMATION);
    } else if (m_state == State::APPEARING_ANIMATION) {
        // OUT_BACK runs past full size and comes back. Entering VISIBLE then sets the scale to
        // exactly 1, even if the last frame oversteps the 0.65 seconds.
        m_scaleTransform->SetScale(Easing::Apply(APPEARING_ANIMATION_SCALE, 1.0f, m_state.timer(),
                                                 APPEARING_ANIMATION_DURATION, EasingType::OUT_BACK));
        if (m_state.Reached(APPEARING_ANIMATION_DURATION))
            SetState(State::VISIBLE);
    }
}

} // namespace meta
