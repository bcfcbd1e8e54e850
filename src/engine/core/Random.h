#pragma once

#include <pcg_random.hpp>

#include <cstdint>

namespace engine {

/// A seedable generator whose draws are the same on every machine. It is a value: a copy saves its state, and
/// assigning the copy back restores it. The game's own is `Runtime::random`.
class Random {
public:
    explicit Random(std::int32_t seed = 0) { Seed(seed); }

    void Seed(std::int32_t seed) { m_generator.seed(static_cast<std::uint32_t>(seed)); }

    /// Uniform in [min, max); `min` when the range is empty. Like every draw, it advances the generator once.
    int Range(int min, int max) {
        const auto span = static_cast<std::uint64_t>(max > min ? std::int64_t{max} - min : 0);
        return static_cast<int>(min + static_cast<std::int64_t>((Bits() * span) >> 32));
    }
    /// Uniform in [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Uniform in [0, 1].
    float Value() { return static_cast<float>(Bits() >> 8) / 0xffffff; }
    std::uint32_t Bits() { return m_generator(); }

    bool operator==(const Random&) const = default;

private:
    pcg32 m_generator;
};

} // namespace engine
