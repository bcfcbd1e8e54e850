/*
 * Converts between JSON values and numbers, dates, vectors, rotations, rectangles and colors. The
 * readers mostly go through AsText, so a number and a string holding that number are read alike.
 * Composite values are comma-separated strings, which ParseNumbers splits: a wrong count yields
 * nothing and leads to the caller's fallback, whereas a part that is no number throws. The
 * accessors return shared empty values instead of failing, so lookups can be nested without
 * checks.
 */
#include "foundation/config/JSONUtils.h"

#include "foundation/utils/Numbers.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <strings.h>

#include <charconv>
#include <limits>
#include <stdexcept>

namespace foundation::JSONUtils {

using namespace engine;

namespace {

constexpr std::string_view DATE_PATTERN = "yyyyMMddHHmmss";

// For blank text the first search finds nothing and the whole length is removed; the second then
// gives npos, and npos + 1 wraps to 0, leaving an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no leading plus, so it is removed here. "+-5" keeps its plus and is
    // rejected, where removing it would yield -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up, so "12px" fails, as does "1.5" read as an integer. The
    // last test rejects "inf" and "nan", which std::from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

/// The comma-separated numbers, if there are between `minCount` and `N` of them; `filler` stands in for the rest.
template <typename T, int N>
std::optional<glm::vec<N, T>> ParseNumbers(const Json& node, int minCount = N, T filler = {}) {
    const std::string text = AsText(node);
    // Empty text counts as one part, which is below the minimum of every caller, so null ends here
    // and not in the throw below.
    const auto count = std::ranges::count(text, ',') + 1;
    if (count < minCount || count > N)
        return std::nullopt;
    glm::vec<N, T> numbers(filler);
    std::string_view rest = text;
    for (int i = 0; i < count; ++i) {
        const std::size_t comma = rest.find(',');
        const auto number = ParseNumber<T>(rest.substr(0, comma));
        if (!number)
            throw std::invalid_argument(fmt::format("'{}' is not a list of numbers", text));
        numbers[i] = *number;
        // After the last number `comma` is npos, and npos + 1 wraps to 0, so nothing is removed.
        rest.remove_prefix(comma + 1);
    }
    return numbers;
}

Json JoinFloats(std::initializer_list<float> numbers) {
    std::string text;
    for (const float number : numbers) {
        // The tie is decided in single precision, as the number is held, so 0.00035 goes up to 0.0004. Multiplied
        // back in single precision 0.1 would come out as 0.09999999. Adding zero turns -0 into 0.
        const double rounded = std::nearbyint(number / 0.0001f) * 0.0001 + 0.0;
        text += fmt::format("{}{:.7G}", text.empty() ? "" : ",", rounded);
    }
    return text;
}

Json JoinInts(std::initializer_list<int> numbers) {
    return fmt::format("{}", fmt::join(numbers, ","));
}

/// Nothing for no text, or for seconds outside the two bounds.
std::optional<TimeSpan> ReadSeconds(const Json& node, double min, double max) {
    // Text that is no number counts as 0 seconds and does not lead to the fallback. The bounds are
    // tested before the rounding, which needs a value that fits its integer result.
    const double seconds = AsDouble(node);
    if (AsText(node).empty() || seconds < min || seconds > max)
        return std::nullopt;
    // Rounds to whole milliseconds, then scales to microseconds: 1.2346 becomes 1235 and then
    // 1235000.
    return TimeSpan::FromMicroseconds(std::llround(seconds * 1000) * 1000);
}

} // namespace

// The result refers into `object`, or to a static null, and so must not outlive the object.
const Json& Member(const Json& object, std::string_view key) {
    static const Json NONE;
    const auto found = object.find(key);
    return found == object.end() ? NONE : *found;
}

const Json::object_t& Members(const Json& object) {
    static const Json::object_t NONE;
    return object.is_object() ? object.get_ref<const Json::object_t&>() : NONE;
}

const Json::array_t& Elements(const Json& array) {
    static const Json::array_t NONE;
    return array.is_array() ? array.get_ref<const Json::array_t&>() : NONE;
}

// Numbers are written through a double with 15 significant digits: 3.0 gives "3", but a longer
// integer loses its last digits.
std::string AsText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number())
        return fmt::format("{:.15G}", value.get<double>());
    return value.is_boolean() ? value.dump() : "";
}

double AsDouble(const Json& value) {
    return value.is_number() ? value.get<double>() : ParseNumber<double>(AsText(value)).value_or(0);
}

// Clamped first, because converting a double beyond the range of float is undefined.
float AsFloat(const Json& value) {
    constexpr double LIMIT = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(AsDouble(value), -LIMIT, LIMIT));
}

// Truncated before the rounding, so 2.7 gives 2 and -2.7 gives -2.
int AsInt(const Json& value) {
    return RoundToInt(std::trunc(AsDouble(value)));
}

bool AsBool(const Json& value) {
    const std::string text = AsText(value);
    return !text.empty() && strcasecmp(std::string(Trim(text)).c_str(), "false") != 0;
}

std::vector<std::string> AsTexts(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& element : Elements(array))
        texts.push_back(AsText(element));
    return texts;
}

// 3.0 becomes the integer 3. 3000000000 saturates in AsInt, fails the comparison and becomes a
// double.
Json ToObject(const Json& value) {
    if (value.is_number())
        return AsInt(value) == AsDouble(value) ? Json(AsInt(value)) : Json(AsDouble(value));
    Json copy = value;
    if (copy.is_structured()) {
        for (Json& child : copy)
            child = ToObject(child);
    }
    return copy;
}

// The members are copied into the optional before the temporary tree they belong to is destroyed.
// A value that is neither null nor an object gives an empty dictionary.
std::optional<Json::object_t> ToDictionary(const Json& object) {
    return object.is_null() ? std::nullopt : std::optional(Members(ToObject(object)));
}

Json EncodeDate(DateTime date) {
    return date.Format(DATE_PATTERN);
}

DateTime DecodeDate(const Json& node, DateTime fallback) {
    const std::string text = AsText(node);
    if (text.empty())
        return fallback;
    if (const auto date = DateTime::Parse(text, DATE_PATTERN))
        return *date;
    throw std::invalid_argument(fmt::format("'{}' is not a date of the form {}", text, DATE_PATTERN));
}

Json EncodeTimestamp(DateTime utc) {
    return EncodeTimeSpan(utc - DateTime::UnixEpoch());
}

// The bounds are the distances from the epoch to the earliest and latest dates, so the sum below
// stays within what a DateTime can hold.
DateTime DecodeTimestamp(const Json& node, DateTime fallback) {
    const DateTime epoch = DateTime::UnixEpoch();
    const auto span =
        ReadSeconds(node, (DateTime::Min() - epoch).totalSeconds(), (DateTime::Max() - epoch).totalSeconds());
    return span ? epoch + *span : fallback;
}

Json EncodeTimeSpan(TimeSpan span) {
    return span.totalSeconds();
}

TimeSpan DecodeTimeSpan(const Json& node, TimeSpan fallback) {
    const double limit = TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()).totalSeconds();
    return ReadSeconds(node, -limit, limit).value_or(fallback);
}

Json EncodeVector2(Vec2 vector) {
    return JoinFloats({vector.x, vector.y});
}

// "1.5,2" gives (1.5, 2), "1.5" gives the fallback, and "1.5,x" throws. A JSON array has no text,
// so it gives the fallback too.
Vec2 DecodeVector2(const Json& node, Vec2 fallback) {
    return ParseNumbers<float, 2>(node).value_or(fallback);
}

Json EncodeVector2Int(Vec2i vector) {
    return JoinInts({vector.x, vector.y});
}

Vec2i DecodeVector2Int(const Json& node, Vec2i fallback) {
    return ParseNumbers<int, 2>(node).value_or(fallback);
}

Json EncodeVector3(Vec3 vector) {
    return JoinFloats({vector.x, vector.y, vector.z});
}

Vec3 DecodeVector3(const Json& node, Vec3 fallback) {
    return ParseNumbers<float, 3>(node).value_or(fallback);
}

Json EncodeVector3Int(Vec3i vector) {
    return JoinInts({vector.x, vector.y, vector.z});
}

Vec3i DecodeVector3Int(const Json& node, Vec3i fallback) {
    return ParseNumbers<int, 3>(node).value_or(fallback);
}

// Takes apart the product that DecodeQuaternion builds, y * x * z. The matrix is indexed by
// column, then row; its third column yields y and the sine of x, and the hypotenuse is the cosine
// of x, which keeps x between -90 and 90 before the wrap.
Json EncodeQuaternion(const glm::quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double y = std::atan2(m[2][0], m[2][2]);
    const double x = std::atan2(-m[2][1], std::hypot(m[0][1], m[1][1]));
    // Taken relative to y, so that the three agree even at the poles, where y alone is arbitrary.
    const double z =
        std::atan2(std::sin(y) * m[1][2] - std::cos(y) * m[1][0], std::cos(y) * m[0][0] - std::sin(y) * m[0][2]);
    // Rounded before wrapping: -0.00001 becomes 0, where wrapping it first would give 359.99999,
    // written as 360. An angle of -90 comes out as 270.
    const glm::dvec3 degrees = glm::round(glm::degrees(glm::dvec3(x, y, z)) * 1e4) / 1e4;
    return EncodeVector3(glm::mod(degrees, 360.0));
}

// The factor on the right acts first, so a vector turns about z, then x, then y. The order must
// match EncodeQuaternion. A missing node gives zero angles and thus no rotation.
glm::quat DecodeQuaternion(const Json& node) {
    const Vec3 angles = glm::radians(DecodeVector3(node));
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

// Stores the size and not the far corner: a rectangle from (1, 2) to (4, 6) is written "1,2,3,4".
Json EncodeRect(const Rect& rect) {
    return JoinFloats({rect.min.x, rect.min.y, rect.width(), rect.height()});
}

Rect DecodeRect(const Json& node, const Rect& fallback) {
    const auto numbers = ParseNumbers<float, 4>(node);
    return numbers ? Rect::FromSize({numbers->x, numbers->y}, {numbers->z, numbers->w}) : fallback;
}

Json EncodeColor(Color color) {
    return JoinFloats({color.r, color.g, color.b, color.a});
}

// Three numbers are enough, and the filler 1 makes the color opaque: "1,0,0" is read as (1, 0, 0,
// 1).
Color DecodeColor(const Json& node, Color fallback) {
    const auto channels = ParseNumbers<float, 4>(node, 3, 1);
    return channels ? Color(channels->r, channels->g, channels->b, channels->a) : fallback;
}

Json EncodeColor32(Color32 color) {
    return JoinInts({color.r, color.g, color.b, color.a});
}

Color32 DecodeColor32(const Json& node, Color32 fallback) {
    if (const std::string text = AsText(node); text.starts_with('#'))
        return Color32::Parse(text).value_or(fallback);
    try {
        // Parsed as 8-bit numbers, so "256,0,0" is out of range and throws; the handler below
        // turns that into the fallback. A missing alpha becomes 255.
        const auto channels = ParseNumbers<std::uint8_t, 4>(node, 3, 255);
        return channels ? Color32{channels->r, channels->g, channels->b, channels->a} : fallback;
    } catch (const std::invalid_argument&) {
        return fallback;
    }
}

} // namespace foundation::JSONUtils
