#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Collects what the player does, and answers with parameters for the game. Nothing here waits for the network, and
/// every answer comes on the main thread.
class AnalyticsService {
public:
    struct Settings {
        std::string environmentKey;
        std::string collectUrl;
        std::string engageUrl;
        std::string clientVersion;
        std::string userID;
    };
    /// With null when no answer came, or one that is not JSON.
    using EngagementCallback = std::function<void(const engine::Json& answer)>;

    virtual ~AnalyticsService() = default;

    /// Throws when the settings are of no use. Nothing below may be called until it has succeeded.
    virtual void Start(const Settings& settings) = 0;
    virtual bool started() const = 0;

    /// Called once the service has taken an event, or refused it for good. It may never come: a later run then
    /// records the event again with the same id, and the service keeps it once.
    using SettledCallback = std::function<void()>;
    /// A new id is made for an event whose `id` is empty.
    virtual void RecordEvent(std::string_view name, const engine::Json& parameters, std::string_view id,
                             SettledCallback onSettled) = 0;
    virtual void RequestEngagement(std::string_view decisionPoint, EngagementCallback onAnswer) = 0;

    /// Raised for each set of parameters that a recorded event has triggered; one event may trigger several.
    engine::Event<const engine::Json&> OnGameParameters;
};

} // namespace platform
