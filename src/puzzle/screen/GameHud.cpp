/*
 * Drives the display around the level from one number, m_celebration, which Update moves towards 1
 * during a celebration and back towards 0 after it. Celebrate and ShowControls mainly set the
 * direction; the alphas and active flags follow each frame. Init must come first, because it binds
 * the widgets that the rest, Update and the counter getters included, dereference.
 */
#include "puzzle/screen/GameHud.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/strings/StringManager.h"
#include "puzzle/worlds/LevelManager.h"
#include "ui/effects/Confetti.h"
#include "ui/menus/PopupManager.h"
#include "ui/widgets/CurrencyCounter.h"

namespace puzzle {

using namespace engine;
using namespace foundation;
using namespace ui;

namespace {

constexpr float CELEBRATION_FADE_DURATION = 0.3f;

} // namespace

void GameHud::Init() {
    Bind(m_starCounter, "StarContainer");
    Bind(m_coinCounter, "CoinContainer");
    Bind(m_backButton, "ButtonBack");
    Bind(m_controls, "Controls");
    Bind(m_caption, "Caption");
    Bind(m_freeHintOffer, "FreeHintTimer");
    Bind(m_victoryGlow, "VictoryGlow");
    Bind(m_confetti, "Confetti");
}

void GameHud::OnEnabled() {
    ListenWhileEnabled(StringManager::events().OnLanguageChanged, [this](const std::string&) { Refresh(); });
}

void GameHud::Refresh() {
    m_starCounter->Refresh();
    m_coinCounter->Refresh();
    // RefreshCaption dereferences the current world and level, so it must not run without them.
    if (LevelManager::instance().hasLevel())
        RefreshCaption();
}

void GameHud::RefreshCaption() {
    const LevelManager& levels = LevelManager::instance();
    const WorldProperties& world = *levels.world();
    object().Get<Text>("WorldName").SetText(Localize(world.name));
    // Level numbers are shown from 1: index 0 in a world of 20 gives 1 and 20. A daily level has a
    // title instead.
    const std::string detail = levels.mode() == GameMode::DAILY
                                   ? Localize("world-selection-daily-title")
                                   : Localize("game-level-format", levels.level()->index + 1, world.levelCount);
    object().Get<Text>("LevelNumber").SetText(detail);
}

// Without `immediate` the celebration fades out over the next frames, though the back button works
// at once.
void GameHud::ShowControls(bool immediate) {
    m_celebrating = false;
    m_backButton->SetInteractable(true);
    if (immediate)
        m_celebration = 0;
}

void GameHud::Celebrate() {
    m_celebrating = true;
    m_backButton->SetInteractable(false);
    PlaySound("levelComplete");
    PlaySound("levelCompleteConfetti");
    m_confetti->Burst();
}

void GameHud::OpenStore() {
    m_coinCounter->SetAutoUpdate(true);
    PopupManager::instance().Show("store", Guarded([this](bool, const Params&) {
                                      m_coinCounter->SetAutoUpdate(false);
                                      Refresh();
                                  }));
}

void GameHud::Update(const FrameTime& time) {
    // A step is the frame time over 0.3: a frame of 0.03 seconds moves the value by 0.1.
    m_celebration = Clamp01(m_celebration + (m_celebrating ? 1 : -1) * time.unscaledDelta / CELEBRATION_FADE_DURATION);
    m_controls->SetAlpha(1 - m_celebration);
    m_controls->object().SetActive(m_celebration < 1);
    const bool offered = m_freeHintOffer->object().activeInHierarchy();
    // An inactive offer is ignored whatever alpha it was left with, or the caption could stay
    // hidden.
    m_caption->SetAlpha(offered ? 1 - m_freeHintOffer->alpha() : 1);
    m_victoryGlow->SetAlpha(m_celebration);
    m_victoryGlow->object().SetActive(m_celebration > 0);
    // Full from the start, as the burst begins at once; only the way out fades.
    m_confetti->SetAlpha(m_celebrating ? 1 : m_celebration);
}

} // namespace puzzle
