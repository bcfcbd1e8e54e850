#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace platform {

/// What an attribution service may tell the game, on the main thread.
class AttributionReceiver : public engine::Component {
public:
    /// A JSON object, as text, that says where the install came from.
    virtual void DidReceiveConversionData(const std::string& conversionData) = 0;
    virtual void OnOpenStoreLinkGenerated(const std::string& link) = 0;
    virtual void PrintCallback(const std::string& text) = 0;

    virtual void DidReceiveConversionDataWithError(const std::string& /*error*/) {}
    virtual void OnAppOpenAttribution(const std::string& /*validateResult*/) {}
    virtual void OnAppOpenAttributionFailure(const std::string& /*error*/) {}
    virtual void OnInviteLinkGenerated(const std::string& /*link*/) {}
};

/// Knows where an install came from, and hears of the milestones that show what that source is worth.
class AttributionService {
public:
    struct Settings {
        std::string url;
        std::string developerKey;
        std::string applicationID;
        std::string customerUserID;
    };

    virtual ~AttributionService() = default;

    virtual void Start(const Settings& settings) = 0;
    /// The answer is dropped if the receiver is gone by then.
    virtual void RequestConversionData(AttributionReceiver& receiver) = 0;
    /// `values` is an object of texts. Before `Start` the event is dropped.
    virtual void TrackRichEvent(std::string_view name, const engine::Json& values) = 0;
};

} // namespace platform
