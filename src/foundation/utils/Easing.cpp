/*
 * Computes eased values from a start, an end and the time passed. The float Apply settles the
 * limits of time and duration and leaves the rest to Fraction, which derives the curves from the
 * functions in FAMILIES. The vector versions apply it to each component, while colours, rotations
 * and angles blend by a clamped fraction. The numbering of EasingType ties Fraction, Keyword and
 * Read together.
 */
#include "foundation/utils/Easing.h"

#include "engine/templates/Properties.h"
#include "foundation/utils/Text.h"

#include <glm/gtc/quaternion.hpp>

#include <array>

namespace foundation::Easing {

using namespace engine;

namespace {

// This is the out curve, made of four parabolas; FAMILIES turns it round into an in curve. With
// param 1 the pieces meet: at t = 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
float Bounce(float t, float param) {
    const auto arc = [&](float middle, float height) {
        const float offset = t - middle / 2.75f;
        return 7.5625f * param * offset * offset + height;
    };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float Elastic(float t, float param) {
    const float period = 0.3f * param;
    // At t = 1 the sine is taken at minus a quarter turn, so the curve ends at 1.
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * PI / period);
}

float Back(float t, float param) {
    const float overshoot = 1.70158f * param;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A family is its "in" curve: "out" is that curve turned about its centre, "in-out" the two joined.
struct Family {
    std::string_view name;
    float (*in)(float t, float param);
    /// Makes up for the halved size of each half of the in-out curve.
    float inOutParamScale = 1;
};

// The order must follow EasingType, whose number divided by three is the index here.
constexpr std::array<Family, 8> FAMILIES{{
    {"quadratic", [](float t, float) { return t * t; }},
    {"cubic", [](float t, float) { return t * t * t; }},
    {"sine", [](float t, float) { return 1 - std::cos(t * PI / 2); }},
    {"exponential", [](float t, float) { return std::exp2(10 * (t - 1)); }},
    {"circular", [](float t, float) { return 1 - std::sqrt(1 - t * t); }},
    {"elastic", Elastic, 1.5f},
    {"back", Back, 1.525f},
    {"bounce", [](float t, float param) { return 1 - Bounce(1 - t, param); }},
}};

enum Direction { IN, OUT, IN_OUT, DIRECTION_COUNT };

float Fraction(float t, EasingType type, float param) {
    // LINEAR is 24, which would give index 8, one past the end of FAMILIES.
    if (type == EasingType::LINEAR)
        return t;
    // OUT_CUBIC is 4: 4 / 3 picks cubic and 4 % 3 picks OUT, so t = 0.5 gives 1 - 0.125 = 0.875.
    const Family& family = FAMILIES[static_cast<int>(type) / DIRECTION_COUNT];
    const float halfParam = param * family.inOutParamScale;
    switch (static_cast<int>(type) % DIRECTION_COUNT) {
    case IN: return family.in(t, param);
    case OUT: return 1 - family.in(1 - t, param);
    // Each half runs the in curve at double speed and half size, and the two meet at 0.5.
    default: return t < 0.5f ? family.in(2 * t, halfParam) / 2 : 1 - family.in(2 - 2 * t, halfParam) / 2;
    }
}

float ClampedFraction(float time, float duration, EasingType type, float param) {
    return Clamp01(Apply(0.0f, 1.0f, time, duration, type, param));
}

std::string Keyword(EasingType type) {
    constexpr std::array<std::string_view, DIRECTION_COUNT> PREFIXES{"in", "out", "inout"};
    const int index = static_cast<int>(type);
    return type == EasingType::LINEAR
               ? "linear"
               : std::string(PREFIXES[index % DIRECTION_COUNT]).append(FAMILIES[index / DIRECTION_COUNT].name);
}

} // namespace

float Apply(float start, float end, float time, float duration, EasingType type, float param) {
    // Checked first, so that a move without duration is at its end even at time 0, and the
    // division below never sees a zero.
    if (duration == 0)
        return end;
    if (time <= 0)
        return start;
    if (time >= duration)
        return end;
    if (type < EasingType::IN_QUADRATIC || type > EasingType::LINEAR)
        return 0;
    return start + (end - start) * Fraction(time / duration, type, param);
}

Vec2 Apply(Vec2 start, Vec2 end, float time, float duration, EasingType type, float param) {
    return {Apply(start.x, end.x, time, duration, type, param), Apply(start.y, end.y, time, duration, type, param)};
}

Vec3 Apply(Vec3 start, Vec3 end, float time, float duration, EasingType type, float param) {
    return {Apply(Vec2(start), Vec2(end), time, duration, type, param),
            Apply(start.z, end.z, time, duration, type, param)};
}

Color Apply(Color start, Color end, float time, float duration, EasingType type, float param) {
    return Lerp(start, end, ClampedFraction(time, duration, type, param));
}

glm::quat Apply(const glm::quat& start, const glm::quat& end, float time, float duration, EasingType type,
                float param) {
    return glm::slerp(start, end, ClampedFraction(time, duration, type, param));
}

float ApplyAngle(float start, float end, float time, float duration, EasingType type, float param) {
    // glm::mod gives 0 up to 360 even for a negative difference. From 350 to 10 the turn is 20 and
    // the move ends at 370; from 10 to 350 it is 340, taken as -20.
    const float turn = glm::mod(end - start, 360.0f);
    return start + (turn > 180 ? turn - 360 : turn) * ClampedFraction(time, duration, type, param);
}

bool Read(Properties& properties, std::string_view key, EasingType& field) {
    const Json* value = properties.Take(key);
    if (!value)
        return false;
    // A value that is no string gives an empty word, which matches no keyword. "out-back" matches
    // only once NormalizedString has dropped the hyphen, since Keyword builds "outback".
    const std::string word = value->is_string() ? Utils::NormalizedString(value->get<std::string>()) : "";
    for (int number = 0; number <= static_cast<int>(EasingType::LINEAR); ++number) {
        if (*value == number || word == Keyword(static_cast<EasingType>(number))) {
            field = static_cast<EasingType>(number);
            return true;
        }
    }
    Properties::Fail(key, "names no easing curve");
}

} // namespace foundation::Easing
