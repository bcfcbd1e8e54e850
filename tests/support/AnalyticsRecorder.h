#pragma once

#include "services/analytics/AnalyticsLoggerBase.h"

#include <vector>

namespace support {

/// A logger that keeps the parameters of every event. Those of a transaction gain "spent" and "received", each such as
/// "25 currency coins" or "1 powerUp hint", for the sides it has.
class AnalyticsRecorder : public services::AnalyticsLoggerBase {
public:
    /// Adds one to the running game's hub. It ends with that run.
    static AnalyticsRecorder& Attach();

    /// An array of the events with that id, the oldest first. Unlike the game's own JSON, it compares equal whatever
    /// the order of the keys.
    nlohmann::json Named(std::string_view eventID) const;
    void Clear() { m_events.clear(); }

    void ReportEvent(const services::AnalyticsEvent& event) override;
    void ReportTransaction(const services::AnalyticsEvent& event, const services::Goods& spent,
                           const services::Goods& received) override;

private:
    std::vector<std::pair<std::string, engine::Json>> m_events;
};

} // namespace support
