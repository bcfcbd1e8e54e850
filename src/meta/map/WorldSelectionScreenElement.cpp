/*
 * Draws a world's tile from the profile and plays the step from the previous level count to the
 * current one. Refresh reads the status and sets each part of the tile to match it. Animate starts
 * a chain of timed states: Update advances the timer and eases the bar, and SetState puts the
 * count and the bar where each state begins. IDLE ends the chain and shows the final values,
 * whether it was played out or skipped.
 */
#include "meta/map/WorldSelectionScreenElement.h"

#include "engine/core/NextState.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Properties.h"
#include "foundation/profile/Profile.h"
#include "foundation/strings/StringManager.h"
#include "meta/Markup.h"
#include "meta/map/WorldOffer.h"

namespace meta {

using namespace engine;
using namespace foundation;
using puzzle::WorldProperties;

namespace {

// Indexed by state, in the order of the enumeration. An animation that is not skipped lasts 0.85 +
// 0.5 + 0.5 = 1.85 seconds. The entry for IDLE is not used, since Update returns before the
// lookup.
constexpr std::array STATE_DURATION{0.85f, 0.5f, 0.5f, 0.0f};
constexpr float PUNCH_DELAY = 0.15f;
constexpr float SHINE_REPEAT_DELAY = 3;

constexpr Color32 ICON_COLOR_ACTIVE = WHITE;
constexpr Color32 ICON_COLOR_COMPLETED{128, 128, 128, 255};
constexpr Color32 TEXT_COLOR_ACTIVE = WHITE;
constexpr Color32 TEXT_COLOR_COMPLETED{118, 153, 184, 255};

} // namespace

WorldSelectionScreenElement& WorldSelectionScreenElement::Create(SceneObject& parent, GameMode mode,
                                                                 const WorldProperties& world,
                                                                 ClickCallback clickCallback) {
    auto& tile = Instantiate<WorldSelectionScreenElement>(PREFAB_PATH, parent);
    tile.Init(mode, world, std::move(clickCallback));
    return tile;
}

void WorldSelectionScreenElement::Configure(Properties& properties) {
    properties.Read("backgroundActive", m_backgroundActive);
    properties.Read("backgroundComplete", m_backgroundComplete);
}

void WorldSelectionScreenElement::Init(GameMode mode, const WorldProperties& world, ClickCallback clickCallback) {
    Bind(m_button);
    Bind(m_background, "Background");
    Bind(m_icon, "Icon");
    Bind(m_iconFrame, "IconFrame");
    Bind(m_name, "Name");
    Bind(m_progressBarBackground, "ProgressBarBackground");
    Bind(m_progressBarFill, "ProgressBarFill");
    Bind(m_progressText, "ProgressText");
    // A second component on the same object as the text above.
    Bind(m_progressPunchAnimation, "ProgressText");
    Bind(m_statusBackground, "StatusBackground");
    Bind(m_statusOpenIcon, "StatusOpenIcon");
    Bind(m_statusLockedIcon, "StatusLockedIcon");
    Bind(m_statusCompleteIcon, "StatusCompleteIcon");
    Bind(m_newTag, "NewTag");
    Bind(m_premiumTag, "PremiumTag");
    Bind(m_priceTag, "PriceTag");
    Bind(m_priceText, "PriceText");
    Bind(m_shine, "Shine");
    Bind(m_glow, "Glow");

    // Set directly, because SetWorld at the end does the one refresh that is needed, and that
    // refresh uses the bindings above.
    m_mode = mode;
    m_clickCallback = std::move(clickCallback);
    Listen(m_button->OnClick, [this] { OnClick(); });
    SetWorld(world);
}

void WorldSelectionScreenElement::OnClick() {
    if (m_clickCallback)
        m_clickCallback(*this);
}

void WorldSelectionScreenElement::OnEnabled() {
    // Refresh localizes the texts as it sets them, so a new language shows only after another
    // refresh.
    ListenWhileEnabled(StringManager::events().OnLanguageChanged, [this](const std::string&) { Refresh(); });
}

void WorldSelectionScreenElement::SetMode(GameMode mode) {
    m_mode = mode;
    Refresh();
}

void WorldSelectionScreenElement::SetWorld(const WorldProperties& world) {
    m_world = &world;
    object().SetName(world.id);
    Refresh();
}

ProfileProgress::World WorldSelectionScreenElement::progress() const {
    return Profile::instance().progress().GetWorld(m_mode, m_world->id);
}

void WorldSelectionScreenElement::Refresh(bool animating) {
    if (!m_world)
        return;
    const auto [storedStatus, level] = progress();
    // A stored COMPLETED would hide the bar that the animation is about to fill.
    const Status status = animating ? Status::UNLOCKED : storedStatus;
    ShowWorldIcon(*m_icon, *m_world);
    m_name->SetText(Localize(m_world->name));
    m_premiumTag->SetActive(m_mode == GameMode::PREMIUM);
    m_newTag->SetActive(m_world->isNew && level <= 0);
    ShowStatus(status);

    switch (status) {
    case Status::LOCKED:
        m_progressText->SetText(StarsText(m_world->starThreshold));
        m_priceText->SetText(CoinsText(WorldPrice(m_world->price)));
        break;
    case Status::UNLOCKED:
        ShowCount(level);
        ShowFill(static_cast<float>(level));
        break;
    case Status::COMPLETED: m_progressText->SetText(Localize("world-selection-complete")); break;
    }
}

// Sets every part for every status, so that nothing is left over from the status shown before.
void WorldSelectionScreenElement::ShowStatus(Status status) {
    const bool complete = status == Status::COMPLETED;
    const Color32 textColor = complete ? TEXT_COLOR_COMPLETED : TEXT_COLOR_ACTIVE;
    m_background->SetSprite(complete ? m_backgroundComplete : m_backgroundActive);
    m_icon->SetColor(complete ? ICON_COLOR_COMPLETED : ICON_COLOR_ACTIVE);
    m_iconFrame->SetColor(textColor);
    m_name->SetColor(textColor);
    m_progressText->SetColor(textColor);
    // A locked tile stays clickable, because the screen answers its click with the purchase popup.
    m_button->SetInteractable(!complete);
    m_progressBarBackground->SetActive(!complete);
    m_progressBarFill->object().SetActive(status == Status::UNLOCKED);
    m_statusBackground->SetActive(!complete);
    m_statusOpenIcon->SetActive(status == Status::UNLOCKED);
    m_statusLockedIcon->SetActive(status == Status::LOCKED);
    m_statusCompleteIcon->SetActive(complete);
    m_priceTag->SetActive(status == Status::LOCKED);
}

// Takes a fraction so that the bar can stand between two levels: 5 of 20 levels fill 0.25 of it,
// and 5.5 fill 0.275.
void WorldSelectionScreenElement::ShowFill(float levels) {
    m_progressBarFill->SetFillAmount(InverseLerp(0, static_cast<float>(m_world->levelCount), levels));
}

void WorldSelectionScreenElement::ShowCount(int levels) {
    m_progressText->SetText(fmt::format("{}/{}", levels, m_world->levelCount));
}

void WorldSelectionScreenElement::SetShine(bool on) {
    // The map lights the same tile repeatedly, and this keeps a shine already under way from
    // starting again.
    if (on == m_shine->object().active())
        return;
    m_shine->object().SetActive(on);
    if (on)
        m_shine->Play();
    else
        m_shine->Stop();
}

void WorldSelectionScreenElement::SetGlow(bool on) {
    // Restarted from the beginning only when it was off; a glow that is already on runs on
    // undisturbed.
    if (on && !m_glow->object().active()) {
        m_glow->Reset();
        m_glow->Play();
    }
    m_glow->object().SetActive(on);
}

void WorldSelectionScreenElement::Animate() {
    // Read first, because SetState derives both the starting and the final count from it. Refresh
    // briefly sets the final count, and SetState replaces it within the same call.
    m_progressValueTo = progress().level;
    Refresh(true);
    SetState(State::PROGRESS_ANIMATION_PRE_DELAY);
}

void WorldSelectionScreenElement::SkipAnimation() {
    if (animating())
        SetState(State::IDLE);
}

void WorldSelectionScreenElement::Update(const FrameTime& time) {
    // Stands before the animation test, so the shine also repeats on a tile that is idle.
    if (m_shine->running() && !m_shine->playing())
        m_shine->Play(SHINE_REPEAT_DELAY);
    if (!animating())
        return;

    m_state.Advance(time.unscaledDelta);
    const float duration = m_state.Lookup(STATE_DURATION);
    if (m_state == State::PROGRESS_BAR_FILLING) {
        const auto to = static_cast<float>(m_progressValueTo);
        // For a target of 7 the bar glides from 6 to 7 within this state's 0.5 seconds.
        ShowFill(Easing::Apply(to - 1, to, m_state.timer(), duration, EasingType::IN_OUT_QUADRATIC));
    }
    if (m_state.Reached(duration))
        SetState(NextState(m_state.get()));
}

void WorldSelectionScreenElement::SetState(State state) {
    m_state.Enter(state);
    // Keeps a target of 0 from starting at -1.
    const int from = std::max(m_progressValueTo - 1, 0);
    // With a target of 7, the delay shows 6 in both places. When filling starts, the count turns
    // to 7 while the bar still stands at 6, and the later states show 7 in both. The comparison
    // below relies on the order of the enumeration.
    ShowCount(state == State::PROGRESS_ANIMATION_PRE_DELAY ? from : m_progressValueTo);
    ShowFill(static_cast<float>(state <= State::PROGRESS_BAR_FILLING ? from : m_progressValueTo));
    if (state == State::PROGRESS_BAR_FILLING)
        m_progressPunchAnimation->Animate(PUNCH_DELAY);
    else if (state == State::IDLE)
        m_progressText->object().SetScale(1);
}

} // namespace meta
