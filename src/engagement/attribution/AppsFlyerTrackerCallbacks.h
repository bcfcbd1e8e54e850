#pragma once

#include "engine/core/Shared.h"
#include "platform/analytics/AttributionService.h"

namespace engagement {

/// Takes the attribution service's calls, and keeps the conversion data for the run.
class AppsFlyerTrackerCallbacks : public platform::AttributionReceiver {
public:
    struct Events {
        engine::Event<const std::string&> OnConversionDataReceived;
    };
    static Events& events() { return engine::Shared<Events>(); }

    /// Empty until some has arrived.
    static const std::string& conversionData();
    /// Calls the listener at once if the data is there. Otherwise it hears every arrival while the result is held.
    static engine::Subscription WhenConversionDataIsKnown(std::function<void(const std::string&)> listener);

    void DidReceiveConversionData(const std::string& conversionData) override;
    void OnOpenStoreLinkGenerated(const std::string& link) override;
    void PrintCallback(const std::string& text) override;
};

} // namespace engagement
