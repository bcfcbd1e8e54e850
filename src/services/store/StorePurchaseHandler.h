#pragma once

#include "services/store/StoreManager.h"

namespace services {

/// Turns a purchase's payouts into coins, ad removal or a world, and reports the purchase.
class StorePurchaseHandler : public engine::Component, public StoreManager::IPurchaseHandler {
public:
    void Apply(const platform::Product& product) override;
};

} // namespace services
