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
    const Json purchase = {{"orderId", product.transactionID}, {"productId", product.id()}};
    const Json payload = {{"json", WriteJson(purchase)}, {"signature", "unsigned"}};
    return WriteJson({{"Store", "Sandbox"}, {"TransactionID", product.transactionID}, {"Payload", WriteJson(payload)}});
}

} // namespace

void SandboxBilling::Initialize(const std::vector<ProductDefinition>& catalog) {
    const Json store = runtime().resources().ReadJson("JSON/SandboxStore.json");
    const std::string currency = store.at("currency");
    const Json& listed = store.at("products");

    ProductCollection products;
    for (const ProductDefinition& definition : catalog) {
        Product& product = products.all.emplace_back();
        product.definition = definition;
        const auto listing = listed.find(definition.id);
        if (listing == listed.end())
            continue;
        const double amount = listing->at("price");
        product.price = {amount, currency, Shared<Locale>().FormatCurrency(amount, currency)};
        product.availableToPurchase = true;
        m_listings[definition.id] = {listing->at("title"), listing->at("icon")};
    }
    OnInitialized.Raise(products);
}

void SandboxBilling::Purchase(const Product& product) {
    try {
        const Listing& listing = m_listings.at(product.id());
        SandboxSheet::Open(m_translate(listing.titleID), listing.icon, product.price.text)
            .SetEndedCallback([this, product](bool bought) { Settle(product, bought); });
    } catch (const std::exception& error) {
        Log::Error("Could not offer '{}': {}", product.id(), error.what());
        Settle(product, false);
    }
}

void SandboxBilling::Settle(Product product, bool bought) {
    if (!bought) {
        OnPurchaseFailed.Raise(product);
        return;
    }
    product.transactionID = "sandbox-" + Device::NewGuid();
    product.receipt = WriteReceipt(product);
    OnPurchased.Raise(product);
}

} // namespace platform
