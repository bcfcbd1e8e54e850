/*
 * Shows the single offer as a HouseCard and pays when its countdown runs out, not when it is
 * closed. The coins therefore come before OnFinished, and closing early pays nothing.
 */
#include "platform/ads/HouseOfferWall.h"

#include "engine/io/Device.h"
#include "platform/ads/HouseCard.h"

namespace platform {

using namespace engine;

void HouseOfferWall::PayOffer() {
    // Each payout carries a new id, so two of them can be told apart.
    OnCurrencyEarned.Raise({.coins = OFFER_COINS,
                            .transactionID = Device::NewGuid(),
                            .currencyID = "coins",
                            .currencyName = "Coins",
                            .defaultCurrency = true});
}

void HouseOfferWall::Show() {
    HouseCard* card = HouseCard::Open("Prefabs/Platform/OfferWall", [this](bool) { OnFinished.Raise(); });
    if (!card) {
        OnUnavailable.Raise();
        return;
    }
    m_offerCompletion = card->OnTimeUp.Subscribe([this] { PayOffer(); });
    OnStarted.Raise();
    card->object().Get<Text>("OfferCoins").SetText(fmt::format("+{}", OFFER_COINS));
}

} // namespace platform
