#pragma once

#include "services/analytics/AnalyticsLoggerBase.h"
#include "services/analytics/AnalyticsManager.h"

#include <set>
#include <string>
#include <vector>

namespace support {

/// The store's ids of the purchases reported, as the analytics service counts them: a report sent again with the id of
/// one before is the same report.
struct ReportedPurchases : std::vector<std::string> {
    std::set<std::string, std::less<>> eventIDs;
};

/// Collects the purchases that the game reports, from the start of a run, into a list that outlives it. Add it at
/// every start: `setup.prepare = [&](auto&) { hubReady = PurchaseReports::AddAtStart(ids); }`.
class PurchaseReports : public services::AnalyticsLoggerBase {
public:
    explicit PurchaseReports(ReportedPurchases& ids) : m_ids(ids) {}

    /// A purchase delivered at a start is reported before the loader ends, so the logger joins as the hub starts.
    static engine::Subscription AddAtStart(ReportedPurchases& ids) {
        return services::AnalyticsManager::events().OnInitialized.Subscribe([&ids] {
            auto& hub = services::AnalyticsManager::instance();
            hub.AddLogger(hub.object().AddComponent<PurchaseReports>(ids));
        });
    }

    void ReportEvent(const services::AnalyticsEvent& event) override {
        if (event.id != "transaction" || event.parameters.value("transactionName", "") != "IAP")
            return;
        if (event.uuid.empty() || m_ids.eventIDs.emplace(event.uuid).second)
            m_ids.push_back(event.parameters.value("transactionID", ""));
    }

private:
    ReportedPurchases& m_ids;
};

} // namespace support
