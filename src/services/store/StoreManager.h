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
/// purchase is reported as complete only once the profile holding its goods is saved, and then finished with the
/// store once the profile is saved again with what the completion changed; until then the store keeps it pending,
/// and offers it again at the next start. Each purchase is applied once and announced once, across any number of
/// starts.
class StoreManager : public foundation::Manager<StoreManager> {
public:
    /// A second base for the components that apply completed purchases, anywhere in the scene. The store saves what
    /// they change.
    class IPurchaseHandler {
    public:
        virtual ~IPurchaseHandler() = default;
        virtual void Apply(const platform::Product& product) = 0;
        /// Once its goods are saved, before `OnPurchaseComplete`; also for a purchase applied by an earlier run.
        virtual void Report(const platform::Product&) {}
        /// Once at the start, after what the store offers again was delivered: sends again the reports that an
        /// earlier run sent without hearing that they were taken.
        virtual void ReportAgain() {}
    };

    struct Events {
        engine::Event<const platform::ProductCollection&> OnProductsInitialized;
        /// With whether it succeeded; a success once its goods are saved, which may be long after it was bought, even
        /// at a later start. What a listener changes is saved before the purchase is finished with the store.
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
    /// Announces the purchases whose goods the last save has kept, and finishes with the store those whose
    /// announcement it kept.
    void CompleteSaved();
    /// Tells the rest of the game, unless it was told before. False if it was.
    bool Announce(const platform::Product& product);
    void AcknowledgeOne(const platform::Product& product);

    std::optional<platform::ProductCollection> m_products;
    PurchaseCallback m_onFinished;
    std::vector<platform::Product> m_unsaved;
    /// Announced, and waiting for a save that keeps what their announcement changed.
    std::vector<platform::Product> m_announced;
    bool m_announcing = false;
    bool m_thankOnceSaved = false;
    bool m_thankOnTheMap = false;
};

} // namespace services
