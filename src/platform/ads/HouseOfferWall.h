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
    void RequestCurrency() override;
    void Show() override;

private:
    int m_earned = 0;
};

} // namespace platform
