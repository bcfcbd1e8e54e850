#pragma once

#include "platform/ads/OfferWallService.h"

namespace platform {

/// A placeholder wall with a single offer: a few coins for looking at the game's own pictures.
class HouseOfferWall : public OfferWallService {
public:
    static constexpr int OFFER_COINS = 20;

    /// It has no account and uses no data about the player.
    void GrantConsent(std::string_view) override {}
    void Start(const Account&) override {}
    /// Coins are handed over the moment they are earned, since no server would remember them if the game quit.
    void RequestCurrency() override {}
    void Show() override;

private:
    void PayOffer();

    engine::Subscription m_offerCompletion;
};

} // namespace platform
