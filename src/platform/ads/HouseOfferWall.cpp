#include "platform/ads/HouseOfferWall.h"

#include "engine/io/Device.h"
#include "platform/ads/HouseCard.h"

using namespace engine;

namespace platform {

void HouseOfferWall::RequestCurrency() {
    OnCurrencyEarned.Raise({.coins = static_cast<double>(std::exchange(m_earned, 0)),
                            .transactionID = Device::NewGuid(),
                            .currencyID = "coins",
                            .currencyName = "Coins",
                            .defaultCurrency = true});
}

void HouseOfferWall::Show() {
    HouseCard* card = HouseCard::Open("Prefabs/Platform/OfferWall", [this](bool completed) {
        if (completed)
            m_earned += OFFER_COINS;
        OnFinished.Raise();
    });
    if (!card) {
        OnUnavailable.Raise();
        return;
    }
    OnStarted.Raise();
    card->object().Get<Text>("OfferCoins").SetText(fmt::format("+{}", OFFER_COINS));
}

} // namespace platform
