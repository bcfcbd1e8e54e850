#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "services/analytics/Goods.h"

#include <string>
#include <string_view>

namespace services {

/// One event on its way through the loggers.
struct AnalyticsEvent {
    std::string_view userID;
    std::string_view sessionID;
    /// UTC.
    engine::DateTime timestamp;
    std::string_view id;
    /// An object, to which a logger may add keys.
    engine::Json& parameters;
};

/// The base of the components below the analytics hub, each of which passes events on to one place. None may throw.
class AnalyticsLoggerBase : public engine::Component {
public:
    virtual void Init(const std::string& /*userID*/, const std::string& /*sessionID*/) {}
    /// When the application quits.
    virtual void Terminate() {}
    virtual void ReportEvent(const AnalyticsEvent& event) = 0;
    virtual void ReportTransaction(const AnalyticsEvent&, const Goods& /*spent*/, const Goods& /*received*/) {}
};

} // namespace services
