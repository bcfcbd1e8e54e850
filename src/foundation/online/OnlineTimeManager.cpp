/*
 * Requests the time from the server and keeps the answer together with the real time of its
 * arrival, from which the current time is reckoned. `SetState` starts the request or raises the
 * event that belongs to a state; `Update` takes the answer, or asks again some time after an
 * error.
 */
#include "foundation/online/OnlineTimeManager.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "platform/Deployment.h"
#include "platform/server/TimeAnswer.h"

namespace foundation {

using namespace engine;

void OnlineTimeManager::Init() {
    SetState(State::GETTING_ONLINE_TIME);
    SetInitialized();
}

void OnlineTimeManager::Retry() {
    if (m_state != State::GETTING_ONLINE_TIME)
        SetState(State::GETTING_ONLINE_TIME);
}

DateTime OnlineTimeManager::utcNow() const {
    // An answer of 12:00:00 taken at second 50 gives 12:00:30 at second 80.
    return m_serverTime.AddSeconds(runtime().clock().realTime() - m_syncTimeSinceStartup);
}

TimeSpan OnlineTimeManager::offset() const {
    return ready() ? utcNow() - runtime().clock().utcNow() : TimeSpan();
}

void OnlineTimeManager::Update(const FrameTime& time) {
    m_state.Advance(time.unscaledDelta);
    if (m_state == State::ERROR && m_state.Reached(RETRY_INTERVAL))
        SetState(State::GETTING_ONLINE_TIME);
    else if (m_state == State::GETTING_ONLINE_TIME && m_request.done())
        TakeAnswer();
}

void OnlineTimeManager::OnApplicationPause(bool paused) {
    if (!paused)
        SetState(State::GETTING_ONLINE_TIME);
}

void OnlineTimeManager::TakeAnswer() {
    // Moved out first, because a listener called from `SetState` may start a new request in
    // `m_request`. A failure leaves the previous answer and its moment in place.
    const HttpRequest request = std::move(m_request);
    const auto serverTime = request.succeeded() ? platform::DecodeTimeAnswer(request.body()) : std::nullopt;
    if (serverTime) {
        m_serverTime = *serverTime;
        m_syncTimeSinceStartup = runtime().clock().realTime();
    }
    SetState(serverTime ? State::ONLINE : State::ERROR);
}

void OnlineTimeManager::SetState(State state) {
    m_state.Enter(state);
    if (state == State::GETTING_ONLINE_TIME)
        m_request = runtime().http().Get(Shared<platform::Deployment>().timeServer + '/');
    else if (state == State::ONLINE)
        events().OnConnected.Raise();
    else if (state == State::ERROR)
        events().OnConnectionFailed.Raise();
}

} // namespace foundation
