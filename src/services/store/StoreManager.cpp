#include "services/store/StoreManager.h"

#include "engine/text/Locale.h"
#include "engine/text/Text.h"
#include "foundation/config/JSONUtils.h"
#include "platform/billing/BillingService.h"
#include "services/store/Catalog.h"
#include "ui/effects/BusyOverlay.h"

namespace services {

using namespace engine;
using namespace foundation;
using namespace platform;

namespace {

std::string WithPlainSpaces(std::string text) {
    constexpr std::string_view NO_BREAK_SPACE = "\u00a0";
    for (std::size_t at; (at = text.find(NO_BREAK_SPACE)) != std::string::npos;)
        text.replace(at, NO_BREAK_SPACE.size(), 1, ' ');
    return text;
}

Json LoadCatalog() {
    try {
        return JSONUtils::LoadResource(StoreManager::PATH);
    } catch (const std::exception& error) {
        Log::Warning("[StoreManager] Could not read the catalogue: {}", error.what());
        return {};
    }
}

} // namespace

std::string StoreManager::GetFormattedPriceString(const Product* product, const Text* label) {
    if (!product || product->price.text.empty())
        return {};
    const Price& price = product->price;
    if (std::string text = WithPlainSpaces(price.text); label && label->HasGlyphs(text))
        return text;
    return fmt::format("{} {}", price.currency, Shared<Locale>().FormatNumber(price.amount, 2));
}

void StoreManager::Init() {
    BillingService& billing = Shared<BillingService>();
    Listen(billing.OnInitialized, [this](const ProductCollection& products) { OnInitialized(products); });
    Listen(billing.OnPurchased, [this](const Product& product) { ProcessPurchase(product); });
    Listen(billing.OnPurchaseFailed, [this](const Product& product) { FinishPurchase(false, product); });
    billing.Initialize(ParseCatalog(LoadCatalog()));
}

const Product* StoreManager::FindProduct(std::string_view id) const {
    return m_products ? m_products->Find(id) : nullptr;
}

bool StoreManager::CanPurchase(std::string_view id) const {
    const Product* product = FindProduct(id);
    return product && product->availableToPurchase;
}

bool StoreManager::Purchase(std::string_view id) {
    if (!CanPurchase(id))
        return false;
    Shared<BillingService>().Purchase(*FindProduct(id));
    return true;
}

void StoreManager::PurchaseBehindOverlay(std::string_view id, PurchaseCallback onFinished) {
    if (!CanPurchase(id) || m_onFinished) {
        onFinished(false);
        return;
    }
    m_onFinished = std::move(onFinished);
    ui::BusyOverlay::instance().Show();
    Purchase(id);
}

void StoreManager::OnInitialized(const ProductCollection& products) {
    m_products = products;
    SetInitialized();
    events().OnProductsInitialized.Raise(*m_products);
}

void StoreManager::ProcessPurchase(const Product& product) {
    // A handler that fails must not leave the player behind the overlay.
    for (IPurchaseHandler* handler : object().GetComponentsInChildren<IPurchaseHandler>())
        Log::CatchErrors("Could not apply a purchase", [&] { handler->Apply(product); });
    FinishPurchase(true, product);
}

void StoreManager::FinishPurchase(bool success, const Product& product) {
    events().OnPurchaseComplete.Raise(success, product);
    if (const PurchaseCallback onFinished = std::exchange(m_onFinished, {})) {
        ui::BusyOverlay::instance().Hide();
        onFinished(success);
    }
}

} // namespace services
