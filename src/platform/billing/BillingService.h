#pragma once

#include "engine/core/Event.h"
#include "platform/billing/Product.h"

namespace platform {

/// The store that takes the player's money.
class BillingService {
public:
    virtual ~BillingService() = default;

    /// Ends in `OnInitialized`, or in nothing when the store cannot be reached.
    virtual void Initialize(const std::vector<ProductDefinition>& catalog) = 0;
    /// Always ends in one of the two purchase events.
    virtual void Purchase(const Product& product) = 0;

    engine::Event<const ProductCollection&> OnInitialized;
    /// The purchase is finished, and a consumable consumed, once the listeners have returned.
    engine::Event<const Product&> OnPurchased;
    /// Also when the player cancelled.
    engine::Event<const Product&> OnPurchaseFailed;
};

} // namespace platform
