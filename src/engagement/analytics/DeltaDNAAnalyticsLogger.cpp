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

void Send(std::string_view name, Json& parameters, const Goods& spent = {}, const Goods& received = {}) {
    auto& service = Shared<platform::AnalyticsService>();
    if (!service.started())
        return;
    Log::CatchErrors("Could not record an event", [&] {
        DeltaDNAAnalyticsLogger::AddCommonParams(parameters);
        if (!received.empty())
            parameters["productsReceived"] = received.ToProducts();
        if (!spent.empty())
            parameters["productsSpent"] = spent.ToProducts();
        service.RecordEvent(name, parameters);
    });
}

} // namespace

void DeltaDNAAnalyticsLogger::AddCommonParams(Json& parameters) {
    if (!parameters.is_object())
        return;
    Profile& profile = Profile::instance();
    parameters.emplace("clientVersion", APPLICATION_VERSION);
    parameters.emplace("subscriber", profile.subscription().subscribed);
    parameters.emplace("fullAccess", profile.subscription().fullAccess);
    const TournamentManager* tournament = TournamentManager::FindInstance();
    if (tournament && tournament->status() == TournamentManager::Status::ACTIVE)
        parameters.emplace("tournamentID", profile.tournament().startTime.Format("yyyyMMddHHmm"));
}

void DeltaDNAAnalyticsLogger::ReportAttribution(const std::string& data) {
    const auto conversion = ConversionData::Parse(data);
    if (auto record = conversion ? conversion->ToAttributionRecord() : std::nullopt)
        Send("appsFlyerAttribution", *record);
}

void DeltaDNAAnalyticsLogger::Init(const std::string&, const std::string&) {
    m_conversionData = AppsFlyerTrackerCallbacks::WhenConversionDataIsKnown(ReportAttribution);
}

void DeltaDNAAnalyticsLogger::ReportEvent(const AnalyticsEvent& event) {
    Send(event.id, event.parameters);
}

void DeltaDNAAnalyticsLogger::ReportTransaction(const AnalyticsEvent& event, const Goods& spent,
                                                const Goods& received) {
    Send(event.id, event.parameters, spent, received);
}

} // namespace engagement
