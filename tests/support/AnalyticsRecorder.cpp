/*
 * Records analytics events for the tests as one more logger on the game's hub. Events arrive
 * through the two Report methods, pile up in the order of their arrival and are read back by id.
 */
#include "support/AnalyticsRecorder.h"

#include "services/analytics/AnalyticsManager.h"

using namespace services;

namespace support {

AnalyticsRecorder& AnalyticsRecorder::Attach() {
    AnalyticsManager& hub = AnalyticsManager::instance();
    auto& recorder = hub.object().AddComponent<AnalyticsRecorder>();
    hub.AddLogger(recorder);
    return recorder;
}

// The parameters are written out and parsed again to turn the game's JSON into the kind that the
// tests compare.
nlohmann::json AnalyticsRecorder::Named(std::string_view eventID) const {
    auto found = nlohmann::json::array();
    for (const auto& [id, parameters] : m_events) {
        if (id == eventID)
            found.push_back(nlohmann::json::parse(engine::WriteJson(parameters)));
    }
    return found;
}

void AnalyticsRecorder::ReportEvent(const AnalyticsEvent& event) {
    m_events.emplace_back(event.id, event.parameters);
}

void AnalyticsRecorder::ReportTransaction(const AnalyticsEvent& event, const Goods& spent, const Goods& received) {
    // This must come first: the loop adds its texts to the event that was just stored at the back.
    ReportEvent(event);
    for (const auto& [key, goods] : {std::pair{"spent", spent}, {"received", received}}) {
        if (!goods.empty())
            m_events.back().second[key] = fmt::format("{} {} {}", goods.amount, goods.type, goods.name);
    }
}

} // namespace support
