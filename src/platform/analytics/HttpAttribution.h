/*
 * Joins an event queue, a single conversion request and a ticker that keeps checking that request,
 * all fed from the settings given to Start.
 */
#pragma once

#include "platform/analytics/AttributionService.h"
#include "platform/analytics/EventQueue.h"

#include <optional>

namespace platform {

/// Speaks to an attribution server in JSON over HTTP, as docs/formats.md describes.
class HttpAttribution final : public AttributionService {
public:
    void Start(const Settings& settings) override;
    void RequestConversionData(AttributionReceiver& receiver) override;
    void TrackRichEvent(std::string_view name, const engine::Json& values) override;

private:
    void DeliverConversionData();

    std::string m_url;
    engine::Json m_identity;
    // Empty until Start, which is what TrackRichEvent tests before it pushes.
    std::optional<EventQueue> m_events;
    engine::HttpRequest m_conversion;
    engine::Ref<AttributionReceiver> m_receiver;
    Ticker m_ticker{[this] { DeliverConversionData(); }};
};

} // namespace platform
