/*
 * Passes game events, transactions and attribution data to the shared analytics service. The three
 * report paths meet in Send, which adds the common parameters and any goods to the caller's JSON
 * in place and then records the event. Attribution has no event behind it, so it goes out with an
 * empty uuid and nothing to wait for.
 */
#include "engagement/analytics/DeltaDNAAnalyticsLogger.h"

#include "engagement/attribution/AppsFlyerTrackerCallbacks.h"
#include "engagement/attribution/ConversionData.h"
#include "engine/core/Version.h"
#include "foundation/profile/Profile.h"
#include "platform/analytics/AnalyticsService.h"
#include "tournament/TournamentManager.h"

namespace engagement {

using namespace engine;
using namespace foundation;
using namespace services;
using tournament::TournamentManager;

namespace {

void Send(std::string_view name, Json& parameters, const Goods& spent = {}, const Goods& received = {},
          const AnalyticsEvent* event = nullptr) {
    auto& service = Shared<platform::AnalyticsService>();
    // Where it has not started, it never will in this run, and nothing waits for it.
    if (!service.started())
        return;
    Log::CatchErrors("Could not record an event", [&] {
        DeltaDNAAnalyticsLogger::AddCommonParams(parameters);
        if (!received.empty())
            parameters["productsReceived"] = received.ToProducts();
        if (!spent.empty())
            parameters["productsSpent"] = spent.ToProducts();
        // Only an event with a settlement gives the service something to wait for; the others pass
        // null.
        const bool awaited = event && event->settlement;
        service.RecordEvent(name, parameters, event ? event->uuid : std::string_view(),
                            awaited ? event->settlement->Await() : nullptr);
    });
}

} // namespace

void DeltaDNAAnalyticsLogger::AddCommonParams(Json& parameters) {
    // Emplacing into a null value would turn it into an object, so anything but an object is left
    // alone.
    if (!parameters.is_object())
        return;
    Profile& profile = Profile::instance();
    // emplace does not replace a key that exists, so a value set by the event itself wins over the
    // common one.
    parameters.emplace("clientVersion", APPLICATION_VERSION);
    parameters.emplace("subscriber", profile.subscription().subscribed);
    parameters.emplace("fullAccess", profile.subscription().fullAccess);
    // The tournament manager may be absent, so this asks for a pointer and checks it. The id is
    // the tournament's start time, written as twelve digits from year to minute.
    const TournamentManager* tournament = TournamentManager::FindInstance();
    if (tournament && tournament->status() == TournamentManager::Status::ACTIVE)
        parameters.emplace("tournamentID", profile.tournament().startTime.Format("yyyyMMddHHmm"));
}

void DeltaDNAAnalyticsLogger::ReportAttribution(const std::string& data) {
    const auto conversion = ConversionData::Parse(data);
    // Data that does not parse, or that yields no record, sends nothing.
    if (auto record = conversion ? conversion->ToAttributionRecord() : std::nullopt)
        Send("appsFlyerAttribution", *record);
}

void DeltaDNAAnalyticsLogger::Init(const std::string&, const std::string&) {
    m_conversionData = AppsFlyerTrackerCallbacks::WhenConversionDataIsKnown(ReportAttribution);
}

void DeltaDNAAnalyticsLogger::ReportEvent(const AnalyticsEvent& event) {
    Send(event.id, event.parameters, {}, {}, &event);
}

void DeltaDNAAnalyticsLogger::ReportTransaction(const AnalyticsEvent& event, const Goods& spent,
                                                const Goods& received) {
    Send(event.id, event.parameters, spent, received, &event);
}

} // namespace engagement
