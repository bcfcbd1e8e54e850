#pragma once

#include "engine/core/Log.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Keeps a listener subscribed for as long as it is held. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> active) : m_active(std::move(active)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        End();
        m_active = std::move(other.m_active);
        return *this;
    }
    ~Subscription() { End(); }

    void End() {
        if (const auto active = std::exchange(m_active, nullptr))
            *active = false;
    }
    explicit operator bool() const { return m_active != nullptr; }

private:
    std::shared_ptr<bool> m_active;
};

/// Calls its listeners in subscription order. While it is raised, listeners may subscribe (they hear the next raise),
/// leave, throw, or destroy the event itself.
template <typename... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(std::function<void(Args...)> callback) {
        if (!m_state)
            m_state = std::make_shared<State>();
        if (m_state->raising == 0)
            std::erase_if(m_state->listeners, [](const auto& listener) { return listener.expired(); });
        const auto listener = std::make_shared<Listener>(Listener{std::move(callback)});
        m_state->listeners.push_back(listener);
        return Subscription({listener, &listener->active});
    }

    void Raise(Args... args) const {
        const auto state = m_state;
        if (!state)
            return;
        ++state->raising;
        for (std::size_t i = 0, count = state->listeners.size(); i < count; ++i) {
            const auto listener = state->listeners[i].lock();
            if (listener && listener->active)
                Log::CatchErrors("An event listener failed", [&] { listener->callback(args...); });
        }
        --state->raising;
    }

private:
    struct Listener {
        std::function<void(Args...)> callback;
        bool active = true;
    };
    struct State {
        std::vector<std::weak_ptr<Listener>> listeners;
        int raising = 0;
    };

    std::shared_ptr<State> m_state;
};

} // namespace engine
