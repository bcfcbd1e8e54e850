#pragma once

#include "platform/billing/BillingService.h"
#include "platform/billing/PurchaseLedger.h"

#include <functional>
#include <memory>

namespace platform {

/// A store that takes no money. Its prices are in "JSON/SandboxStore.json"; what is not listed there is not for sale.
/// What it sold and the game has not acknowledged is kept in "purchases.pending" beside the profile.
class SandboxBilling : public BillingService {
public:
    /// Gives the text of an id in the player's language.
    using Translate = std::function<std::string(std::string_view id)>;

    explicit SandboxBilling(Translate translate) : m_translate(std::move(translate)) {}

    void Initialize(const std::vector<ProductDefinition>& catalog) override;
    void Purchase(const Product& product) override;
    void DeliverPending() override;
    bool Acknowledge(const Product& product) override;

    static constexpr std::string_view LEDGER_FILE_NAME = "purchases.pending";

private:
    struct Listing {
        std::string titleID;
        std::string icon;
    };

    void Settle(Product product, bool bought);

    Translate m_translate;
    std::map<std::string, Listing> m_listings;
    ProductCollection m_products;
    std::unique_ptr<PurchaseLedger> m_ledger;
};

} // namespace platform
