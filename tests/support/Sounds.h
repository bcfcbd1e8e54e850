#pragma once

#include "engine/io/Bytes.h"

#include <cmath>
#include <cstdint>

namespace support {

/// A mono WAV file of a steady tone at half the full level.
inline engine::Bytes MakeTone(float seconds) {
    constexpr int RATE = 8000;
    const auto number = [](std::uint32_t value, int size) {
        return engine::Bytes(reinterpret_cast<const char*>(&value), size);
    };
    engine::Bytes samples;
    for (int i = 0; i < static_cast<int>(seconds * RATE); ++i)
        samples += number(static_cast<int>(16384 * std::sin(i * M_PI / 10)), 2);
    return "RIFF" + number(36 + samples.size(), 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) +
           number(RATE, 4) + number(2 * RATE, 4) + number(2, 2) + number(16, 2) + "data" + number(samples.size(), 4) +
           samples;
}

} // namespace support
