/*
 * Writes events as debug lines, and passes the player id to the identity service once its
 * dependencies are available.
 */
#include "services/analytics/Loggers.h"

#include "engine/core/Shared.h"
#include "platform/IdentityService.h"

namespace services {

using namespace engine;
using platform::IdentityService;

namespace {

std::string Describe(const AnalyticsEvent& event) {
    // Works on a copy, because the event refers to parameters that later loggers receive too;
    // erasing there would take the receipt from them.
    Json parameters = event.parameters;
    parameters.erase("transactionReceipt");
    parameters.erase("transactionReceiptSignature");
    return fmt::format("{} {}", event.id, WriteJson(parameters));
}

std::string Describe(const Goods& goods) {
    return goods.empty() ? "nothing" : fmt::format("{} {}", goods.amount, goods.name);
}

} // namespace

void ConsoleAnalyticsLogger::ReportEvent(const AnalyticsEvent& event) {
    Log::Debug("[Analytics] {}", Describe(event));
}

void ConsoleAnalyticsLogger::ReportTransaction(const AnalyticsEvent& event, const Goods& spent, const Goods& received) {
    // What was received comes first, as in "1 hat for 50 coins"; an empty side reads "nothing".
    Log::Debug("[Analytics] {}: {} for {}", Describe(event), Describe(received), Describe(spent));
}

void FirebaseAnalyticsLogger::Init(const std::string& userID, const std::string&) {
    // The id is captured by value, so the callback can still use it if the answer comes after
    // `Init` has returned.
    Shared<IdentityService>().CheckDependencies([userID](std::string_view status) {
        if (status == IdentityService::AVAILABLE)
            Shared<IdentityService>().SetUserID(userID);
        else
            Log::Error("Could not resolve all Firebase dependencies: {}", status);
    });
}

} // namespace services
