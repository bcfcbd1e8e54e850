/*
 * Hands reports to the loggers in list order, all on one shared parameters object, and drops them
 * while tracking is off. The user and session ids are static, so they can be read before `Init`. A
 * reporter that must know when its event is settled passes a callback, and a `Settlement` counts
 * the loggers that are still waiting.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/Runtime.h"
#include "engine/io/Codecs.h"
#include "engine/io/Device.h"
#include "engine/time/Clock.h"
#include "foundation/utils/Base32.h"

#include <cctype>

namespace services {

using namespace engine;
using namespace foundation;

namespace {

struct Identifiers {
    std::string user = AnalyticsManager::GetUserID(Device::UniqueId("lumbrix"));
    std::string session = Device::NewGuid();
};

} // namespace

const std::string& AnalyticsManager::userID() {
    return Shared<Identifiers>().user;
}

const std::string& AnalyticsManager::sessionID() {
    return Shared<Identifiers>().session;
}

std::string AnalyticsManager::GetUserID(std::string_view deviceID) {
    // Separators go, and an odd last digit is dropped because a byte takes two: "7f-3a9" becomes
    // "7f3a". Padding or cutting to 12 letters gives the three groups their four letters whatever
    // the length of the device id; on a shorter string, `substr` could throw.
    std::string digits(deviceID);
    std::erase_if(digits, [](unsigned char character) { return !std::isxdigit(character); });
    digits.resize(digits.size() / 2 * 2);

    std::string letters = Base32::FromBytes(DecodeHex(digits));
    letters.resize(12, '0');
    return fmt::format("{}-{}-{}", letters.substr(0, 4), letters.substr(4, 4), letters.substr(8, 4));
}

void AnalyticsManager::Init() {
    for (AnalyticsLoggerBase* logger : object().GetComponentsInChildren<AnalyticsLoggerBase>()) {
        if (logger->object().activeInHierarchy())
            m_loggers.emplace_back(*logger);
    }
    for (const auto& logger : m_loggers)
        logger->Init(userID(), sessionID());
    // Turned on after the loggers' own `Init`, so that no event reaches one that has not been set
    // up.
    m_tracking = true;
    SetInitialized();
    events().OnInitialized.Raise();
}

void AnalyticsManager::AddLogger(AnalyticsLoggerBase& logger) {
    m_loggers.emplace(m_loggers.begin(), logger);
    logger.Init(userID(), sessionID());
}

Settlement::Settlement(Callback onSettled)
    : m_state(std::make_shared<State>(State{.onSettled = std::move(onSettled)})) {}

Settlement::Callback Settlement::Await() const {
    // The count starts at 1 for the `Settlement` itself, so a service that answers during the
    // dispatch cannot finish it early. With one waiting logger it goes from 1 to 2, and the answer
    // and the destructor bring it to 0 in either order.
    ++m_state->waiting;
    return [state = m_state] { Release(state); };
}

void Settlement::Release(const std::shared_ptr<State>& state) {
    // Goes through `CatchErrors` because the destructor calls this too, and an exception leaving a
    // destructor ends the program.
    if (--state->waiting == 0 && state->onSettled)
        Log::CatchErrors("Could not settle an event", std::exchange(state->onSettled, {}));
}

template <typename Deliver>
void AnalyticsManager::Dispatch(std::string_view eventID, Json& parameters, Deliver deliver, std::string_view uuid,
                                const Settlement* settlement) {
    if (!m_tracking)
        return;
    if (parameters.is_null())
        parameters = Json::object();
    for (const auto& logger : m_loggers)
        deliver(*logger, AnalyticsEvent{userID(), sessionID(), runtime().clock().utcNow(), eventID, parameters, uuid,
                                        settlement});
}

void AnalyticsManager::ReportEvent(std::string_view eventID, Json parameters) {
    ReportEvent(eventID, std::move(parameters), {}, {});
}

void AnalyticsManager::ReportEvent(std::string_view eventID, Json parameters, std::string_view uuid,
                                   Settlement::Callback onSettled) {
    const Settlement settlement(std::move(onSettled));
    Dispatch(
        eventID, parameters, [](auto& logger, const AnalyticsEvent& event) { logger.ReportEvent(event); }, uuid,
        &settlement);
}

void AnalyticsManager::ReportTransaction(std::string_view eventID, const Goods& spent, const Goods& received,
                                         Json parameters) {
    Dispatch(eventID, parameters,
             [&](auto& logger, const AnalyticsEvent& event) { logger.ReportTransaction(event, spent, received); });
}

void AnalyticsManager::OnApplicationQuit() {
    for (const auto& logger : m_loggers)
        logger->Terminate();
}

} // namespace services
