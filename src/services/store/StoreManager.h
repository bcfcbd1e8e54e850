#pragma once

#include "foundation/managers/ManagerBase.h"
#include "platform/billing/Product.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Text;
}

namespace services {

/// The game's side of the store: registers the catalogue, starts purchases and has the completed ones applied. A
/// purchase is finished with the store, and reported to the player as complete, only once the profile holding its
/// goods is saved; until then the store keeps it pending, and offers it again at the next start.
class StoreManager : public foundation::Manager<StoreManager> {
public:
    /// A second base for the components that apply completed purchases, anywhere in the scene. The store saves what
    /// they change.
    class IPurchaseHandler {
    public:
        virtual ~IPurchaseHandler() = default;
        virtual void Apply(const platform::Product& product) = 0;
    };

    struct Events {
        engine::Event<const platform::ProductCollection&> OnProductsInitialized;
        /// With whether it succeeded; a success once its goods are saved, which may be long after it was bought.
        engine::Event<bool, const platform::Product&> OnPurchaseComplete;
    };
    static Events& events() { return engine::Shared<Events>(); }

    using PurchaseCallback = std::function<void(bool success)>;

    static constexpr std::string_view PATH = "JSON/Store.json";

    /// The store's own text if the label can show it, else such as "EUR 1.99". Empty without a product or a price.
    static std::string GetFormattedPriceString(const platform::Product* product, const engine::Text* label);

    void Init() override;

    /// Null until the store is ready.
    const platform::ProductCollection* products() const { return m_products ? &*m_products : nullptr; }
    const platform::Product* FindProduct(std::string_view id) const;
    /// Whether the product is known and available.
    bool CanPurchase(std::string_view id) const;

    /// False, and no `OnPurchaseComplete` will come, when it cannot start.
    bool Purchase(std::string_view id);
    /// Runs a purchase behind the busy overlay. The callback comes exactly once, with the overlay gone and after
    /// `OnPurchaseComplete`; at once if the purchase cannot start, which the player is told. It says false also for a
    /// purchase whose goods could not be saved yet: that one is thanked for once they are. One that captures a
    /// component should be `Guarded`.
    void PurchaseBehindOverlay(std::string_view id, PurchaseCallback onFinished);
    /// For the idle map: thanks the player once for the purchases saved while no one waited for them, such as those
    /// delivered at the start. False when there are none.
    bool ThankForDeliveredPurchases();
    /// Bought, and not yet saved with their goods.
    const std::vector<platform::Product>& unsavedPurchases() const { return m_unsaved; }

    static constexpr std::string_view FAILED_POPUP = "purchaseFailed";
    static constexpr std::string_view PENDING_POPUP = "purchasePending";
    static constexpr std::string_view FEEDBACK_POPUP = "purchaseFeedback";

private:
    void OnInitialized(const platform::ProductCollection& products);
    void ProcessPurchase(const platform::Product& product);
    void FailPurchase(const platform::Product& product, platform::PurchaseFailure failure);
    void FinishPurchase(bool success, const platform::Product& product);
    /// Tells the store of the purchases that the last save has kept.
    void AcknowledgeSaved();

    std::optional<platform::ProductCollection> m_products;
    PurchaseCallback m_onFinished;
    std::vector<platform::Product> m_unsaved;
    bool m_thankOnceSaved = false;
    bool m_thankOnTheMap = false;
};

} // namespace services
