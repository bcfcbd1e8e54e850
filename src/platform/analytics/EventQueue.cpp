/*
 * Moves waiting events into one serialized batch, posts it and keeps it until the server's status
 * settles it. Tick does this once a frame without blocking, and at most one request is under way,
 * which keeps the events in order. The destructor drives the same Send and Settle steps in a short
 * loop of its own.
 */
#include "platform/analytics/EventQueue.h"

#include "engine/io/Device.h"
#include "engine/time/Clock.h"

namespace platform {

using namespace engine;

namespace {

/// Sending the same batch again would only hold up the events behind it.
bool IsRefusal(int status) {
    constexpr int TIMED_OUT = 408;
    constexpr int TOO_MANY_REQUESTS = 429;
    // Statuses 400 to 499 are final except 408 and 429, which may pass; a 503 is no refusal
    // either, so its batch is tried again.
    return status / 100 == 4 && status != TIMED_OUT && status != TOO_MANY_REQUESTS;
}

} // namespace

EventQueue::EventQueue(std::string url, Json envelope) : m_url(std::move(url)), m_envelope(std::move(envelope)) {}

EventQueue::~EventQueue() {
    // Those who wait to hear may be gone already.
    m_parting = true;
    Log::CatchErrors("Could not send the last events", [this] { Flush(); });
}

void EventQueue::Push(std::string_view name, const Json& parameters, std::string_view id, SettledCallback onSettled) {
    if (m_waiting.size() == CAPACITY)
        m_waiting.pop_front();
    m_waiting.push_back({{{"eventName", name},
                          {"eventUUID", id.empty() ? Device::NewGuid() : std::string(id)},
                          {"eventTimestamp", m_runtime.clock().utcNow().Format("yyyy-MM-dd HH:mm:ss.ffffff")},
                          {"eventParams", parameters}},
                         std::move(onSettled)});
}

void EventQueue::Tick() {
    const double now = m_runtime.clock().realTime();
    if (m_request && m_request.done()) {
        // The body has to be handed out before Settle, which empties m_request.
        if (m_request.succeeded())
            OnAnswer.Raise(m_request.body());
        // Failures in a row give delays of 2, 4, 8 and so on up to 120 seconds. A settled batch
        // resets the delay to 0, so the next one can go out in this same tick.
        m_retryDelay = Settle() ? 0 : std::clamp(2 * m_retryDelay, FIRST_RETRY_DELAY, LONGEST_RETRY_DELAY);
        m_nextTry = now + m_retryDelay;
    }
    if (!m_request && !empty() && now >= m_nextTry)
        Send();
}

void EventQueue::Send() {
    // A batch left over from a failed try is posted again unchanged, with the same event ids.
    if (m_batch.empty()) {
        Json body = m_envelope;
        Json& events = body["eventList"];
        for (; !m_waiting.empty() && events.size() < BATCH_SIZE; m_waiting.pop_front()) {
            events.push_back(std::move(m_waiting.front().event));
            if (m_waiting.front().onSettled)
                m_batchSettled.push_back(std::move(m_waiting.front().onSettled));
        }
        m_batch = WriteJson(body);
    }
    m_request = m_runtime.http().Post(m_url, m_batch);
}

bool EventQueue::Settle() {
    const HttpRequest request = std::exchange(m_request, {});
    if (!request.succeeded())
        Log::Debug("Events could not be sent: {}", request.error());
    // The status alone decides: events that were taken must not be sent twice over an answer that broke off.
    if (request.status() / 100 != 2 && !IsRefusal(request.status()))
        return false;
    m_batch.clear();
    for (const SettledCallback& onSettled : std::exchange(m_batchSettled, {})) {
        if (!m_parting)
            Log::CatchErrors("Could not settle an event", onSettled);
    }
    return true;
}

void EventQueue::Flush() {
    // The runtime's clock may be one that stands still between frames.
    const SystemClock stopwatch;
    // Ends early at the first batch that would need another try, as retry delays have no place in
    // so short a time.
    while (!empty() && stopwatch.realTime() < PARTING_TIME) {
        if (!m_request)
            Send();
        m_runtime.http().Poll();
        if (!m_request.done())
            m_runtime.http().Wait(PARTING_TIME / 20);
        else if (!Settle())
            return;
    }
}

} // namespace platform
