#include "services/store/StoreManager.h"

#include "engine/scene/Scene.h"
#include "engine/text/Locale.h"
#include "engine/text/Text.h"
#include "foundation/config/JSONUtils.h"
#include "foundation/managers/InitializationManager.h"
#include "foundation/profile/Profile.h"
#include "platform/billing/BillingService.h"
#include "services/store/Catalog.h"
#include "ui/effects/BusyOverlay.h"
#include "ui/menus/PopupManager.h"

namespace services {

using namespace engine;
using namespace foundation;
using namespace platform;
using ui::PopupManager;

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
    Listen(billing.OnPurchaseFailed,
           [this](const Product& product, PurchaseFailure why) { FailPurchase(product, why); });
    Listen(Profile::events().OnPostSave, [this](bool saved) {
        if (saved)
            CompleteSaved();
    });
    // What an earlier run could not keep is delivered once everything that applies purchases is ready.
    Listen(InitializationManager::events().OnManagersInitialized, [this] {
        Shared<BillingService>().DeliverPending();
        for (IPurchaseHandler* handler : object().scene().root().GetComponentsInChildren<IPurchaseHandler>())
            Log::CatchErrors("Could not report purchases again", [&] { handler->ReportAgain(); });
    });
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
        Log::Info("[StoreManager] The purchase of '{}' cannot start", id);
        PopupManager::instance().Show(FAILED_POPUP);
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
    ProfilePlayer& player = Profile::instance().player();
    // One that the store offers again may have been saved by a run that ended before it could say so.
    if (player.Delivered(product.transactionID)) {
        if (player.Announced(product.transactionID))
            AcknowledgeOne(product);
        else if (Announce(product))
            Profile::instance().Save();
        FinishPurchase(true, product);
        return;
    }
    // Noted first, so that no save holds the goods without it.
    player.RememberDelivery(product.transactionID);
    // A handler that fails must not leave the player behind the overlay.
    for (IPurchaseHandler* handler : object().scene().root().GetComponentsInChildren<IPurchaseHandler>())
        Log::CatchErrors("Could not apply a purchase", [&] { handler->Apply(product); });

    m_unsaved.push_back(product);
    if (Profile::instance().Save()) {
        // A purchase of an earlier run, which was not thanked for there, has no popup to thank for it now.
        m_thankOnTheMap |= !m_onFinished;
        FinishPurchase(true, product);
        return;
    }
    // The store keeps it, and the player is thanked once a save succeeds.
    m_thankOnceSaved = true;
    if (m_onFinished)
        PopupManager::instance().Show(PENDING_POPUP);
    FinishPurchase(false, product);
}

bool StoreManager::ThankForDeliveredPurchases() {
    if (!std::exchange(m_thankOnTheMap, false))
        return false;
    PopupManager::instance().Show(FEEDBACK_POPUP);
    return true;
}

void StoreManager::FailPurchase(const Product& product, PurchaseFailure failure) {
    events().OnPurchaseComplete.Raise(false, product);
    FinishPurchase(false, product);
    if (failure == PurchaseFailure::UNAVAILABLE)
        PopupManager::instance().Show(FAILED_POPUP);
}

void StoreManager::FinishPurchase(bool success, const Product&) {
    if (const PurchaseCallback onFinished = std::exchange(m_onFinished, {})) {
        ui::BusyOverlay::instance().Hide();
        onFinished(success);
    }
}

bool StoreManager::Announce(const Product& product) {
    ProfilePlayer& player = Profile::instance().player();
    if (player.Announced(product.transactionID))
        return false;
    for (IPurchaseHandler* handler : object().scene().root().GetComponentsInChildren<IPurchaseHandler>())
        Log::CatchErrors("Could not report a purchase", [&] { handler->Report(product); });
    // A listener that fails must not keep the purchase from being finished.
    Log::CatchErrors("Could not announce a purchase", [&] { events().OnPurchaseComplete.Raise(true, product); });
    // Noted only now, so that no save holds the note without what the listeners changed.
    player.RememberAnnouncement(product.transactionID);
    m_announced.push_back(product);
    return true;
}

void StoreManager::CompleteSaved() {
    // Listeners that save while they hear of purchases come back here. Their saves keep only some of the
    // announcements, and the store is told of none until one save keeps them all.
    if (m_announcing)
        return;
    // What the last save kept may be finished, and what it kept the goods of may be announced.
    for (const Product& product : std::exchange(m_announced, {}))
        AcknowledgeOne(product);
    bool announced = false;
    m_announcing = true;
    for (const Product& product : std::exchange(m_unsaved, {})) {
        if (Announce(product))
            announced = true;
        else
            AcknowledgeOne(product);
    }
    m_announcing = false;
    if (std::exchange(m_thankOnceSaved, false))
        PopupManager::instance().Show(FEEDBACK_POPUP);
    // The save that keeps the announcements comes back here and finishes those purchases; a failed one leaves them
    // to the next save that succeeds.
    if (announced)
        Profile::instance().Save();
}

void StoreManager::AcknowledgeOne(const Product& product) {
    // Kept as finished with the next save. One that the store was not told of is offered again at the next start,
    // where it is known as delivered and announced.
    if (Shared<BillingService>().Acknowledge(product))
        Profile::instance().player().RememberFinished(product.transactionID);
}

} // namespace services
