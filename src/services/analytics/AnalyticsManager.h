#pragma once

#include "foundation/managers/ManagerBase.h"
#include "services/analytics/AnalyticsLoggerBase.h"

#include <vector>

namespace services {

/// Takes every report of what the player does, and hands it to the loggers on the objects below its own.
class AnalyticsManager : public foundation::Manager<AnalyticsManager> {
public:
    struct Events {
        engine::Event<> OnInitialized;
    };
    static Events& events() { return engine::Shared<Events>(); }

    /// Such as "3k9d-07zq-m2xa": the same on this device in every run.
    static const std::string& userID();
    /// New in every run.
    static const std::string& sessionID();
    static std::string GetUserID(std::string_view deviceID);

    void Init() override;
    /// Starts a logger that was not there at `Init`. It goes first, and so sees events before any keys are added.
    void AddLogger(AnalyticsLoggerBase& logger);

    /// While off, as it is until `Init`, events are dropped.
    bool tracking() const { return m_tracking; }
    void SetTracking(bool tracking) { m_tracking = tracking; }

    /// `parameters` is an object: `{{"option", "music"}, {"action", "on"}}`.
    void ReportEvent(std::string_view eventID, engine::Json parameters);
    /// With an id that stays the same across runs; `onSettled` comes once every service that took the event has
    /// settled it, at once where none will (tracking off, no service started), and maybe never, for one that never
    /// heard back.
    void ReportEvent(std::string_view eventID, engine::Json parameters, std::string_view uuid,
                     Settlement::Callback onSettled);
    void ReportTransaction(std::string_view eventID, const Goods& spent, const Goods& received,
                           engine::Json parameters);

private:
    void OnApplicationQuit() override;
    template <typename Deliver>
    void Dispatch(std::string_view eventID, engine::Json& parameters, Deliver deliver, std::string_view uuid = {},
                  const Settlement* settlement = nullptr);

    std::vector<engine::Ref<AnalyticsLoggerBase>> m_loggers;
    bool m_tracking = false;
};

} // namespace services
