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
    /// Raises `OnPurchased` again for each purchase that has not been acknowledged, such as one whose goods the game
    /// could not keep before it ended. For after `OnInitialized`, once the game can deliver goods.
    virtual void DeliverPending() = 0;
    /// Finishes a purchase, and consumes a consumable, once its goods are safely kept. Until then the store offers
    /// it again at every start. False when the store could not be told: it then offers the purchase again.
    virtual bool Acknowledge(const Product& product) = 0;

    engine::Event<const ProductCollection&> OnInitialized;
    engine::Event<const Product&> OnPurchased;
    engine::Event<const Product&, PurchaseFailure> OnPurchaseFailed;
};

} // namespace platform
