/*
 * Stores the conversion data in a shared object and announces it, so that static callers can read
 * it or wait for it without an instance.
 */
#include "engagement/attribution/AppsFlyerTrackerCallbacks.h"

#include "platform/shell/Shell.h"

namespace engagement {

using namespace engine;

namespace {

struct Received {
    std::string conversionData;
};

} // namespace

const std::string& AppsFlyerTrackerCallbacks::conversionData() {
    return Shared<Received>().conversionData;
}

Subscription AppsFlyerTrackerCallbacks::WhenConversionDataIsKnown(std::function<void(const std::string&)> listener) {
    // Data that is already there is handed over once, and the empty subscription returned then
    // hears no later arrivals.
    if (conversionData().empty())
        return events().OnConversionDataReceived.Subscribe(std::move(listener));
    listener(conversionData());
    return {};
}

void AppsFlyerTrackerCallbacks::DidReceiveConversionData(const std::string& conversionData) {
    // Stored before the event is raised, so that a listener calling conversionData() sees the new
    // text.
    Shared<Received>().conversionData = conversionData;
    events().OnConversionDataReceived.Raise(conversionData);
}

void AppsFlyerTrackerCallbacks::OnOpenStoreLinkGenerated(const std::string& link) {
    Shared<platform::Shell>().OpenLink(link);
}

void AppsFlyerTrackerCallbacks::PrintCallback(const std::string& text) {
    Log::Info("{}", text);
}

} // namespace engagement
