/*
 * Plays the part of a store without charging. Initialize joins the catalogue with the listed
 * prices and opens the ledger; Purchase shows a sheet whose answer goes to Settle, which writes
 * the purchase to the ledger and then raises OnPurchased. The purchase stays in the ledger until
 * Acknowledge removes it, and DeliverPending raises OnPurchased again for those still there.
 * Initialize has to come first, as the others rely on the listings and the ledger it sets up.
 */
#include "platform/billing/SandboxBilling.h"

#include "engine/Runtime.h"
#include "engine/io/Device.h"
#include "engine/resources/Resources.h"
#include "engine/text/Locale.h"
#include "platform/billing/SandboxSheet.h"

namespace platform {

using namespace engine;

namespace {

/// In the shape of a real store's: the signed purchase data, wrapped twice.
std::string WriteReceipt(const Product& product) {
    // Each layer is a string inside the next, so a reader parses three times: the receipt, its
    // "Payload", and the "json" in that.
    const Json purchase = {{"orderId", product.transactionID}, {"productId", product.id()}};
    const Json payload = {{"json", WriteJson(purchase)}, {"signature", "unsigned"}};
    return WriteJson({{"Store", "Sandbox"}, {"TransactionID", product.transactionID}, {"Payload", WriteJson(payload)}});
}

} // namespace

void SandboxBilling::Initialize(const std::vector<ProductDefinition>& catalog) {
    const Json store = runtime().resources().ReadJson("JSON/SandboxStore.json");
    const std::string currency = store.at("currency");
    const Json& listed = store.at("products");

    m_products = {};
    for (const ProductDefinition& definition : catalog) {
        Product& product = m_products.all.emplace_back();
        product.definition = definition;
        // An unlisted product stays in the collection, but without a price and not available, and
        // Purchase refuses it.
        const auto listing = listed.find(definition.id);
        if (listing == listed.end())
            continue;
        const double amount = listing->at("price");
        product.price = {amount, currency, Shared<Locale>().FormatCurrency(amount, currency)};
        product.availableToPurchase = true;
        m_listings[definition.id] = {listing->at("title"), listing->at("icon")};
    }
    // Opened before the event, so that a handler may call DeliverPending straight away.
    m_ledger = std::make_unique<PurchaseLedger>(runtime().dataFolder() / LEDGER_FILE_NAME, Shared<FileOperations>());
    OnInitialized.Raise(m_products);
}

void SandboxBilling::DeliverPending() {
    // A copy, since a purchase acknowledged at once leaves the ledger.
    const std::vector<Json> pending = m_ledger ? m_ledger->pending() : std::vector<Json>();
    for (const Json& purchase : pending) {
        const Product* known = m_products.Find(purchase.value("productID", ""));
        if (!known) {
            Log::Warning("A pending purchase of '{}' is no longer sold", purchase.value("productID", ""));
            // It stays in the ledger, and is offered again should the catalogue have it once more.
            continue;
        }
        // A copy, so that the transaction does not stick to the product in m_products.
        Product product = *known;
        product.transactionID = purchase.value("transactionID", "");
        product.receipt = purchase.value("receipt", "");
        OnPurchased.Raise(product);
    }
}

bool SandboxBilling::Acknowledge(const Product& product) {
    try {
        m_ledger->Remove(product.transactionID);
        return true;
    } catch (const std::exception& error) {
        // Offered again at the next start, where the game knows it as delivered.
        Log::Warning("Could not finish the purchase of '{}': {}", product.id(), error.what());
        return false;
    }
}

void SandboxBilling::Purchase(const Product& product) {
    try {
        // at() throws for a product that is not listed, which ends in UNAVAILABLE like a sheet
        // that cannot be opened.
        const Listing& listing = m_listings.at(product.id());
        SandboxSheet::Open(m_translate(listing.titleID), listing.icon, product.price.text)
            .SetEndedCallback([this, product](bool bought) { Settle(product, bought); });
    } catch (const std::exception& error) {
        Log::Error("Could not offer '{}': {}", product.id(), error.what());
        OnPurchaseFailed.Raise(product, PurchaseFailure::UNAVAILABLE);
    }
}

void SandboxBilling::Settle(Product product, bool bought) {
    if (!bought) {
        OnPurchaseFailed.Raise(product, PurchaseFailure::CANCELLED);
        return;
    }
    // The id comes before the receipt, which has it written inside in two places.
    product.transactionID = "sandbox-" + Device::NewGuid();
    product.receipt = WriteReceipt(product);
    // A store sells nothing that it has not written down.
    try {
        m_ledger->Add(
            {{"productID", product.id()}, {"transactionID", product.transactionID}, {"receipt", product.receipt}});
    } catch (const std::exception& error) {
        Log::Warning("Could not record the purchase of '{}': {}", product.id(), error.what());
        OnPurchaseFailed.Raise(product, PurchaseFailure::UNAVAILABLE);
        return;
    }
    OnPurchased.Raise(product);
}

} // namespace platform
