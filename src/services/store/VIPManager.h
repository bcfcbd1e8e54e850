#pragma once

#include "foundation/managers/ManagerBase.h"
#include "platform/billing/Product.h"
#include "services/store/StoreManager.h"

namespace services {

/// Records VIP membership and full access, pays the members' daily coins and times the offers made to everyone else.
class VIPManager : public foundation::Manager<VIPManager> {
public:
    static constexpr std::string_view VIP_PRODUCT_ID = "vip";
    static constexpr std::string_view FULL_ACCESS_PRODUCT_ID = "fullAccess";

    /// Subscribed, or owning full access.
    static bool member();
    static int dailyCoinReward();

    void Init() override { SetInitialized(); }
    void OnEnabled() override;

    /// Pays a subscriber's bonus if it is due.
    bool HandleCoinsBonus();
    /// Whether to offer membership now. A true answer books the next time.
    bool HandleSalePoint();

private:
    /// Records a membership or full access. The store finishes the purchase only once that is saved.
    void RecordPurchase(bool success, const platform::Product& product);
};

} // namespace services
