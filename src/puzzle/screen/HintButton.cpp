/*
 * Keeps the hint button's look in step with the level and the free hint timer, and decides how a
 * hint is paid for. LateUpdate() polls both, so nothing has to tell the button about a new price
 * or offer. Buy() takes the video offer first and turns to coins only when none is on show.
 */
#include "puzzle/screen/HintButton.h"

#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "puzzle/level/Level.h"
#include "puzzle/screen/FreeHintTimer.h"
#include "services/ads/AdvertisingManager.h"
#include "services/ads/RewardedVideo.h"

namespace puzzle {

using namespace engine;
using namespace foundation;
using namespace services;

namespace {

constexpr std::string_view HINT_PRICE_FORMAT = "<sprite=\"Coin\" name=\"CoinSmall\">{0}";

} // namespace

// With a threshold of 10, a player with 9 stars gets false and one with 10 gets true, until the
// first hint is used. LateUpdate() shows the free label by the same test.
bool HintButton::ShouldShowHintTutorial() {
    const ProfilePlayer& player = Profile::instance().player();
    return player.hintsUsed == 0 &&
           player.stars() >= Config::instance().GetAmount("game.hint.tutorialStarThreshold", 0);
}

void HintButton::Init(Level& level, FreeHintTimer& freeHintTimer) {
    m_level = level;
    m_freeHintTimer = freeHintTimer;
    Bind(m_button);
    Bind(m_priceContainer, "HintPriceContainer");
    Bind(m_price, "HintPrice");
    Bind(m_videoIcon, "HintVideoIcon");
    Bind(m_freeLabel, "HintFree");
}

bool HintButton::Buy() {
    // Taking the offer ends it, even if no video can start. The result is still true, because
    // false tells the caller that coins are lacking.
    if (m_freeHintTimer->visible()) {
        m_freeHintTimer->Hide();
        // No video for a hint that could not be given (docs/choices.md).
        if (m_level->CanShowHint() && AdvertisingManager::instance().CanShowRewardedVideo())
            WatchRewardedVideo({"freeHint"}, Guarded([this] { m_level->ShowHint(true, true); }));
        return true;
    }
    if (Profile::instance().player().coins() < m_level->hintPrice())
        return false;
    m_level->ShowHint(false, true);
    return true;
}

void HintButton::LateUpdate(const FrameTime&) {
    if (!m_level)
        return;
    // While the level is not interactable, the button keeps the setting it had last.
    if (m_level->interactable())
        m_button->SetInteractable(m_level->CanShowHint());

    const bool free = ShouldShowHintTutorial();
    m_freeLabel->SetActive(free);
    m_priceContainer->SetActive(!free);
    m_videoIcon->SetActive(m_freeHintTimer->visible());
    m_price->object().SetActive(!m_freeHintTimer->visible());
    // Stores the new price and compares the old one, so the text is formatted only on a change.
    // The empty optional equals no number, which makes the first frame write it too.
    if (const int price = m_level->hintPrice(); std::exchange(m_shownPrice, price) != price)
        m_price->SetText(fmt::format(HINT_PRICE_FORMAT, price));
}

} // namespace puzzle
