/*
 * Declares an analytics service that queues its events but tracks each engagement request by
 * itself, with a Ticker to hand out the finished answers.
 */
#pragma once

#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/EventQueue.h"

#include <deque>
#include <optional>

namespace platform {

/// Speaks to an analytics server in JSON over HTTP, as docs/formats.md describes.
class HttpAnalytics final : public AnalyticsService {
public:
    void Start(const Settings& settings) override;
    bool started() const override { return m_events.has_value(); }

    void RecordEvent(std::string_view name, const engine::Json& parameters, std::string_view id,
                     SettledCallback onSettled) override;
    void RequestEngagement(std::string_view decisionPoint, EngagementCallback onAnswer) override;

private:
    struct Engagement {
        engine::HttpRequest request;
        EngagementCallback onAnswer;
    };

    void AnnounceTriggered(const engine::Json& answer) const;
    void FinishEngagements();

    std::string m_engageUrl;
    engine::Json m_identity;
    // Empty until Start has created the queue, which is what started() reports.
    std::optional<EventQueue> m_events;
    // Declared after m_events, so it is released before the queue that owns the event.
    engine::Subscription m_answers;
    std::deque<Engagement> m_engagements;
    // Declared last, so it is destroyed first and no tick can reach engagements that are already
    // gone.
    Ticker m_ticker{[this] { FinishEngagements(); }};
};

} // namespace platform
