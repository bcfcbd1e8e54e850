/*
 * Fetches the version file, picks out the verdict for the running version and keeps it in the
 * profile with its time and version. `Init` decides whether a new check is due, and `Update` then
 * drives the request, going through `ERROR` and back to `RETRIEVING` until an answer is stored.
 * The two `Handle` methods read the stored verdict, not the request.
 */
#include "services/VersionUpdateManager.h"

#include "engine/Runtime.h"
#include "engine/core/Version.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/config/JSONUtils.h"
#include "foundation/profile/Profile.h"
#include "platform/Deployment.h"

namespace services {

using namespace engine;
using namespace foundation;

namespace {

/// The desktop build follows this platform's column of the file.
constexpr std::string_view PLATFORM = "android";

ProfileVersionUpdate& record() {
    return Profile::instance().versionUpdate();
}

// The version must match too, so a verdict on another version is not applied to this one.
bool IsVerdict(UpdateAction action) {
    return record().result == action && record().version == APPLICATION_VERSION;
}

/// False, with nothing changed, when there is no verdict.
bool Store(std::optional<UpdateAction> verdict) {
    if (!verdict)
        return false;
    record().result = *verdict;
    record().checkTime = runtime().clock().now();
    record().version = APPLICATION_VERSION;
    Profile::instance().Save();
    return true;
}

} // namespace

std::optional<UpdateAction> VersionUpdateManager::ParseResponse(std::string_view text) {
    Json root;
    try {
        root = ParseJson(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The path is "versions", then the running version, then the platform.
    const Json& actions = JSONUtils::Member(JSONUtils::Member(root, "versions"), APPLICATION_VERSION);
    return ParseAction(JSONUtils::AsText(JSONUtils::Member(actions, PLATFORM)));
}

void VersionUpdateManager::Init() {
    if (record().version != APPLICATION_VERSION)
        record().Reset();
    // `checkTime` moves on just when an answer is stored, so after failed attempts the next run is
    // still due.
    const bool due = runtime().clock().now() - record().checkTime >= VERSION_CHECK_INTERVAL;
    SetState(due ? State::RETRIEVING : State::DONE);
    SetInitialized();
}

bool VersionUpdateManager::HandleMandatoryUpdate() const {
    return IsVerdict(Action::MANDATORY_UPDATE);
}

bool VersionUpdateManager::HandleSuggestedUpdate() {
    if (!ready() || !IsVerdict(Action::SUGGESTED_UPDATE))
        return false;
    const DateTime now = runtime().clock().now();
    const int intervalHours = Config::instance().GetAmount("versionUpdate.suggestedRequestInterval", 0);
    // With an interval of 48, a second suggestion 47 hours after the first is refused. The default
    // of 0 sets no wait.
    if ((now - record().messageShownTime).totalHours() < intervalHours)
        return false;
    record().messageShownTime = now;
    Profile::instance().Save();
    return true;
}

void VersionUpdateManager::Update(const FrameTime& time) {
    m_state.Advance(time.unscaledDelta);
    if (m_state == State::ERROR && m_state.Reached(RETRY_INTERVAL))
        SetState(State::RETRIEVING);
    else if (m_state == State::RETRIEVING && m_request.done())
        SetState(m_request.succeeded() && Store(ParseResponse(m_request.body())) ? State::DONE : State::ERROR);
}

void VersionUpdateManager::SetState(State state) {
    m_state.Enter(state);
    // Drops the finished request, so each retry starts with a new one. `Update` has read the body
    // by then.
    m_request = {};
    if (state == State::RETRIEVING)
        m_request = runtime().http().Get(Shared<platform::Deployment>().contentServer + std::string(URL_PATH));
}

} // namespace services
