/*
 * Offers to multiply a coin reward in return for a rewarded video and reports the player's
 * decision once. Prepare stores the terms and hides the offer, Open shows it and supplies the
 * callback, and a button press or the video's outcome leads to the decision. The pending callback
 * doubles as the sign that the offer is open: while it is empty, clicks and the escape key do
 * nothing.
 */
#include "puzzle/panels/MultiplierOffer.h"

#include "engine/templates/Properties.h"
#include "engine/text/Text.h"
#include "foundation/config/Config.h"
#include "foundation/strings/StringManager.h"
#include "puzzle/level/Interruption.h"
#include "puzzle/level/LevelAnalytics.h"
#include "services/ads/AdvertisingManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/rewards/Coins.h"

namespace puzzle {

using namespace engine;
using namespace foundation;
using namespace services;

void MultiplierOffer::Configure(Properties& properties) {
    properties.Read("formatID", m_formatID);
}

void MultiplierOffer::Init() {
    Bind(m_confirmButton, "ButtonCoinMultiplyConfirm");
    Bind(m_disabledButton, "ButtonCoinMultiplyConfirmDisabled");
    WireButtons();
}

void MultiplierOffer::Prepare(Terms terms) {
    m_terms = std::move(terms);
    // Dropping the callback also cancels an undecided earlier offer: a video result that arrives
    // before the next Open grants nothing.
    m_onDecided = nullptr;
    object().SetActive(false);
}

void MultiplierOffer::Open(Callback onDecided) {
    m_onDecided = std::move(onDecided);
    m_openTime = 0;
    object().SetActive(true);
}

int MultiplierOffer::multipliedCoins() const {
    // The product is formed as a double, so it cannot overflow an int. 25 coins at multiplier 3
    // make 75, while a multiplier of 0 or less leaves 25.
    return ToCoins(static_cast<double>(m_terms.coins) * std::max(m_terms.multiplier, 1));
}

void MultiplierOffer::OnEnabled() {
    ListenWhileEnabled(StringManager::events().OnLanguageChanged, [this](const std::string&) { RefreshTexts(); });
    RefreshTexts();
    RefreshClaimButton();
}

void MultiplierOffer::Update(const FrameTime& time) {
    // Whether a video can be shown may change while the offer is open, so the buttons are checked
    // every frame.
    RefreshClaimButton();
    m_openTime += time.unscaledDelta;
    if (m_onDecided && m_openTime > ESCAPE_DELAY)
        MapEscape(Stroke::PRESS, "ButtonCoinMultiplyCancel");
}

bool MultiplierOffer::IsInputEnabled() const {
    return !IsPlayInterrupted();
}

void MultiplierOffer::OnButtonClicked(std::string_view name) {
    if (!m_onDecided || !IsInputEnabled())
        return;
    if (name == "ButtonCoinMultiplyConfirm") {
        // The callback stays pending while the video runs, and its outcome decides.
        WatchRewardedVideo({m_terms.name, "coinDoubler", LevelKeys()}, Guarded([this] { Decide(true); }),
                           Guarded([this] { Decide(false); }));
    } else if (name == "ButtonCoinMultiplyCancel") {
        AdvertisingManager::instance().DelayInterstitial(
            Config::instance().GetAmount("ads.rewardedVideo.gracePeriod", 0.0f));
        Decide(false);
    }
}

void MultiplierOffer::Decide(bool multiplied) {
    // Taking the callback out first lets only the first decision count, and lets the callback open
    // the offer again without losing the new one.
    const Callback onDecided = std::exchange(m_onDecided, nullptr);
    if (!onDecided)
        return;
    // The owner has already paid the base reward, so only the difference is granted: 75 - 25 = 50.
    if (multiplied)
        GrantCoins(ToCoins(multipliedCoins() - m_terms.coins), m_terms.name, ReportedBalance::BEFORE);
    object().SetActive(false);
    onDecided(multiplied);
}

void MultiplierOffer::RefreshTexts() {
    const std::string claim = Localize(m_formatID, m_terms.multiplier);
    object().Get<Text>("ButtonCoinMultiplyConfirmText").SetText(claim);
    object().Get<Text>("ButtonCoinMultiplyConfirmDisabledText").SetText(claim);
}

void MultiplierOffer::RefreshClaimButton() {
    const bool available = AdvertisingManager::instance().CanShowRewardedVideo();
    m_confirmButton->SetActive(available);
    m_disabledButton->SetActive(!available);
}

} // namespace puzzle
