#pragma once

#include "engine/Runtime.h"

namespace platform {

/// Calls a service back once a frame, also while the game is paused, for as long as it is held.
class Ticker {
public:
    explicit Ticker(const std::function<void()>& tick)
        : m_frames(engine::runtime().OnFrame.Subscribe(tick)),
          m_pausedFrames(engine::runtime().OnPausedFrame.Subscribe(tick)) {}

private:
    engine::Subscription m_frames;
    engine::Subscription m_pausedFrames;
};

} // namespace platform
