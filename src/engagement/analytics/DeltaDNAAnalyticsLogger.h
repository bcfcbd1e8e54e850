#pragma once

#include "services/analytics/AnalyticsLoggerBase.h"

namespace engagement {

/// Sends every event to the analytics service, if that has started, and tells it where the install came from.
class DeltaDNAAnalyticsLogger : public services::AnalyticsLoggerBase {
public:
    /// Adds the version, the memberships and the running tournament to an object, where it has no such keys yet.
    static void AddCommonParams(engine::Json& parameters);
    /// `data` is the conversion data's JSON text. Nothing is sent unless all of it can be read.
    static void ReportAttribution(const std::string& data);

    void Init(const std::string& userID, const std::string& sessionID) override;
    void ReportEvent(const services::AnalyticsEvent& event) override;
    void ReportTransaction(const services::AnalyticsEvent& event, const services::Goods& spent,
                           const services::Goods& received) override;

private:
    engine::Subscription m_conversionData;
};

} // namespace engagement
