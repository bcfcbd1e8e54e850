#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "services/analytics/Goods.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace services {

/// Tells whoever reported an event once every service that took it has settled it: kept it, or refused it for good.
/// With no service to wait for, that is as soon as the event has been handed round.
class Settlement {
public:
    using Callback = std::function<void()>;

    explicit Settlement(Callback onSettled);
    ~Settlement() { Release(m_state); }
    Settlement(const Settlement&) = delete;
    Settlement& operator=(const Settlement&) = delete;

    /// For a logger whose service tells when it has settled the event: the callback to give it, to be called once.
    Callback Await() const;

private:
    struct State {
        int waiting = 1;
        Callback onSettled;
    };
    static void Release(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
};

/// One event on its way through the loggers.
struct AnalyticsEvent {
    std::string_view userID;
    std::string_view sessionID;
    /// UTC.
    engine::DateTime timestamp;
    std::string_view id;
    /// An object, to which a logger may add keys.
    engine::Json& parameters;
    /// Empty unless the event keeps one id across runs, so that a service may know it when it comes again.
    std::string_view uuid = {};
    /// Null unless someone waits to hear that the event was settled.
    const Settlement* settlement = nullptr;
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
