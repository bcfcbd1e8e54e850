#pragma once

#include <chrono>
#include <thread>

namespace support {

/// Asks again and again in real time, for what depends on another process. False if it never comes true.
template <typename Condition>
bool Eventually(Condition&& condition, std::chrono::seconds timeout = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace support
