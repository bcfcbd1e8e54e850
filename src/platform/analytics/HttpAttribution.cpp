/*
 * Posts the player's identity to an attribution server and hands its answer to one receiver. Start
 * must come first, since it sets the address and identity that later requests carry; events
 * tracked before it are dropped.
 */
#include "platform/analytics/HttpAttribution.h"

namespace platform {

using namespace engine;

void HttpAttribution::Start(const Settings& settings) {
    m_url = settings.url;
    m_identity = {{"developerKey", settings.developerKey},
                  {"applicationID", settings.applicationID},
                  {"userID", settings.customerUserID}};
    m_events.emplace(m_url + "/events", m_identity);
}

void HttpAttribution::RequestConversionData(AttributionReceiver& receiver) {
    m_receiver = receiver;
    m_conversion = runtime().http().Post(m_url + "/conversion", WriteJson(m_identity));
}

void HttpAttribution::TrackRichEvent(std::string_view name, const Json& values) {
    if (m_events)
        m_events->Push(name, values);
}

void HttpAttribution::DeliverConversionData() {
    if (!m_conversion || !m_conversion.done() || !m_receiver)
        return;
    // Taken out before the receiver is called, so that the answer is handed over once and a new
    // request made from within the callback is kept.
    const HttpRequest request = std::exchange(m_conversion, {});
    if (request.succeeded())
        m_receiver->DidReceiveConversionData(request.body());
    else
        m_receiver->DidReceiveConversionDataWithError(request.error());
}

} // namespace platform
