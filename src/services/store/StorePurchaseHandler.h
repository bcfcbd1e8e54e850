#pragma once

#include "engine/core/Json.h"
#include "services/store/StoreManager.h"

#include <set>
#include <string>
#include <vector>

namespace services {

/// Turns a purchase's payouts into coins, ad removal or a world, and reports the purchase once its goods are saved. A
/// purchase whose goods a restart lost is delivered again at a later start, and is then reported only there. Each
/// report is kept in the profile until the analytics service has taken it, and sent again at each start until then,
/// with the same id, so that the service counts it once.
class StorePurchaseHandler : public engine::Component, public StoreManager::IPurchaseHandler {
public:
    void Apply(const platform::Product& product) override;
    void Report(const platform::Product& saved) override;
    void ReportAgain() override;

    /// The id of the report of a purchase's payout: the same in every run, and shaped as any event's.
    static std::string ReportID(std::string_view transactionID, int payout);

private:
    void Send(const std::string& id, engine::Json parameters);

    struct Unsent {
        std::string transactionID;
        /// As they stood when the goods were given.
        engine::Json parameters;
    };

    std::vector<Unsent> m_unsaved;
    /// Sent in this run, and not yet taken.
    std::set<std::string, std::less<>> m_sent;
};

} // namespace services
