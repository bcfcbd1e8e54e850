#pragma once

#include "engine/core/Json.h"
#include "engine/net/HttpClient.h"
#include "platform/Ticker.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Posts events to one address, in order and a batch at a time, without ever waiting for it. While the server is away
/// the newest events are kept, and it is tried again at growing intervals.
class EventQueue {
public:
    static constexpr std::size_t CAPACITY = 1000;
    static constexpr std::size_t BATCH_SIZE = 100;
    /// In seconds.
    static constexpr double FIRST_RETRY_DELAY = 2;
    static constexpr double LONGEST_RETRY_DELAY = 120;
    static constexpr double PARTING_TIME = 0.5;

    /// Every batch is `envelope` with the events added as "eventList".
    EventQueue(std::string url, engine::Json envelope);
    /// Gives the server `PARTING_TIME` to take what is left.
    ~EventQueue();

    /// Called once the server has taken the event or refused it for good; never for one dropped to make room, nor
    /// while the queue is destroyed.
    using SettledCallback = std::function<void()>;

    /// An event is sent with `id` as its "eventUUID", so that one sent again in a later run can be known for the same;
    /// with a new one if that is empty.
    void Push(std::string_view name, const engine::Json& parameters, std::string_view id = {},
              SettledCallback onSettled = {});

    /// With the body of the answer to each batch that was taken.
    engine::Event<const engine::Bytes&> OnAnswer;

private:
    bool empty() const { return m_batch.empty() && m_waiting.empty(); }
    void Tick();
    void Send();
    /// Ends the finished request. False when its batch must be sent again.
    bool Settle();
    void Flush();

    engine::Runtime& m_runtime = engine::runtime();
    std::string m_url;
    engine::Json m_envelope;
    struct Waiting {
        engine::Json event;
        SettledCallback onSettled;
    };
    std::deque<Waiting> m_waiting;
    /// The body that is under way or waits for its next try, and what to call once it is settled.
    engine::Bytes m_batch;
    std::vector<SettledCallback> m_batchSettled;
    bool m_parting = false;
    engine::HttpRequest m_request;
    double m_retryDelay = 0;
    double m_nextTry = 0;
    Ticker m_ticker{[this] { Tick(); }};
};

} // namespace platform
