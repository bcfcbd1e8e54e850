#pragma once

#include "services/analytics/AnalyticsLoggerBase.h"
#include "services/analytics/AnalyticsManager.h"

#include <string>
#include <vector>

namespace support {

/// Collects the store's ids of the purchases that the game reports, from the start of a run, into a list that
/// outlives it. Add it at every start: `setup.prepare = [&](auto&) { hubReady = PurchaseReports::AddAtStart(ids); }`.
class PurchaseReports : public services::AnalyticsLoggerBase {
public:
    explicit PurchaseReports(std::vector<std::string>& ids) : m_ids(ids) {}

    /// A purchase delivered at a start is reported before the loader ends, so the logger joins as the hub starts.
    static engine::Subscription AddAtStart(std::vector<std::string>& ids) {
        return services::AnalyticsManager::events().OnInitialized.Subscribe([&ids] {
            auto& hub = services::AnalyticsManager::instance();
            hub.AddLogger(hub.object().AddComponent<PurchaseReports>(ids));
        });
    }

    void ReportEvent(const services::AnalyticsEvent& event) override {
        if (event.id == "transaction" && event.parameters.value("transactionName", "") == "IAP")
            m_ids.push_back(event.parameters.value("transactionID", ""));
    }

private:
    std::vector<std::string>& m_ids;
};

} // namespace support
