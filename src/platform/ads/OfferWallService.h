#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace platform {

/// The coins earned on the offer wall since the previous response.
struct CurrencyResponse {
    double coins = 0;
    std::string transactionID;
    std::string currencyID;
    std::string currencyName;
    bool defaultCurrency = false;
};

/// A page of offers that earn coins.
class OfferWallService {
public:
    struct Account {
        std::string applicationID;
        std::string userID;
        /// Never logged.
        std::string securityToken;
    };

    virtual ~OfferWallService() = default;

    /// With the player's choices as an IAB US privacy string.
    virtual void GrantConsent(std::string_view usPrivacy) = 0;
    virtual void Start(const Account& account) = 0;
    /// Ends in `OnCurrencyEarned` if there is anything to hand over. That event may also come unasked.
    virtual void RequestCurrency() = 0;
    /// Ends in `OnUnavailable`, or in `OnStarted` and then `OnFinished`.
    virtual void Show() = 0;

    engine::Event<> OnUnavailable;
    engine::Event<> OnStarted;
    engine::Event<> OnFinished;
    engine::Event<const CurrencyResponse&> OnCurrencyEarned;
};

} // namespace platform
