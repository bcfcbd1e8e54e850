#pragma once

#include "services/analytics/AnalyticsLoggerBase.h"

namespace services {

/// Writes a debug line for each event, without any receipt.
class ConsoleAnalyticsLogger : public AnalyticsLoggerBase {
public:
    void ReportEvent(const AnalyticsEvent& event) override;
    void ReportTransaction(const AnalyticsEvent& event, const Goods& spent, const Goods& received) override;
};

/// Gives the identity service the player id, and records no events.
class FirebaseAnalyticsLogger : public AnalyticsLoggerBase {
public:
    void Init(const std::string& userID, const std::string& sessionID) override;
    void ReportEvent(const AnalyticsEvent&) override {}
};

/// Records nothing, because the built-in server already keeps the events in a local file.
class LocalFileAnalyticsLogger : public AnalyticsLoggerBase {
public:
    void ReportEvent(const AnalyticsEvent&) override {}
};

} // namespace services
