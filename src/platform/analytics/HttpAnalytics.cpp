/*
 * Sends events through an EventQueue and engagement requests straight over HTTP, both carrying the
 * identity built in Start. Answers to events arrive through OnAnswer and are searched for
 * triggered parameters, while FinishEngagements collects the answers to engagements each frame.
 * Start has to come first: it creates the queue, and RecordEvent throws without one.
 */
#include "platform/analytics/HttpAnalytics.h"

#include "engine/core/LenientJson.h"
#include "engine/io/Device.h"

#include <stdexcept>

namespace platform {

using namespace engine;

void HttpAnalytics::Start(const Settings& settings) {
    if (settings.environmentKey.empty())
        throw std::invalid_argument("there is no environment key");
    m_engageUrl = settings.engageUrl;
    m_identity = {{"environmentKey", settings.environmentKey},
                  {"userID", settings.userID},
                  {"sessionID", Device::NewGuid()},
                  {"clientVersion", settings.clientVersion}};
    m_events.emplace(settings.collectUrl, m_identity);
    m_answers = m_events->OnAnswer.Subscribe([this](const Bytes& body) { AnnounceTriggered(ParseJsonOrNull(body)); });
}

void HttpAnalytics::RecordEvent(std::string_view name, const Json& parameters, std::string_view id,
                                SettledCallback onSettled) {
    m_events.value().Push(name, parameters, id, std::move(onSettled));
}

void HttpAnalytics::RequestEngagement(std::string_view decisionPoint, EngagementCallback onAnswer) {
    Json body = m_identity;
    body["decisionPoint"] = decisionPoint;
    m_engagements.push_back({runtime().http().Post(m_engageUrl, WriteJson(body)), std::move(onAnswer)});
}

void HttpAnalytics::AnnounceTriggered(const Json& answer) const {
    if (!answer.contains("triggered"))
        return;
    for (const Json& parameters : answer["triggered"]) {
        if (parameters.is_object())
            OnGameParameters.Raise(parameters);
    }
}

void HttpAnalytics::FinishEngagements() {
    // Only the front is tested, so answers are delivered in the order of the requests, and a slow
    // one holds back those behind it.
    while (!m_engagements.empty() && m_engagements.front().request.done()) {
        const auto [request, onAnswer] = std::move(m_engagements.front());
        // Removed before the callback runs, so a callback that throws is not called again on the
        // next frame.
        m_engagements.pop_front();
        onAnswer(request.succeeded() ? ParseJsonOrNull(request.body()) : Json());
    }
}

} // namespace platform
