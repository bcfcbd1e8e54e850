#pragma once

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/time/DateTime.h"

#include <glm/fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Forgiving readers of JSON values, and the text forms of the values that JSON has no type for.
namespace foundation::JSONUtils {

/// A packed file such as "JSON/Config.json": null if there is none. Throws if it is malformed.
engine::Json LoadResource(std::string_view path);

/// Null when the member is missing, or `object` is no object.
const engine::Json& Member(const engine::Json& object, std::string_view key);
/// For `for (const auto& [key, value] : Members(json))`; empty unless it is an object.
const engine::Json::object_t& Members(const engine::Json& object);
/// Empty unless it is an array.
const engine::Json::array_t& Elements(const engine::Json& array);

/// A string's characters, a number's digits, "true" or "false"; empty for anything else.
std::string AsText(const engine::Json& value);
/// A number, or a text that is one; 0 for anything else.
double AsDouble(const engine::Json& value);
float AsFloat(const engine::Json& value);
/// Truncated toward zero, and saturated.
int AsInt(const engine::Json& value);
/// A boolean, or the text "true" or "false" in any case; otherwise whether `AsText` gives anything, so 0 is true.
bool AsBool(const engine::Json& value);
/// The text of each element.
std::vector<std::string> AsTexts(const engine::Json& array);

/// The same tree with every whole number that fits 32 bits as an integer, and every other number as a double.
engine::Json ToObject(const engine::Json& value);
/// `ToObject` of each member, in order; nothing for null.
std::optional<engine::Json::object_t> ToDictionary(const engine::Json& object);

// The decoders give `fallback` for null and for a wrong count of comma-separated numbers. Unless they say otherwise,
// they throw std::invalid_argument for text that is no number or no date. Floats are written to four decimals.

/// "yyyyMMddHHmmss". The empty text gives `fallback` too.
engine::Json EncodeDate(engine::DateTime date);
engine::DateTime DecodeDate(const engine::Json& node, engine::DateTime fallback = {});
/// Seconds since 1970, read to the millisecond. Never throws.
engine::Json EncodeTimestamp(engine::DateTime utc);
engine::DateTime DecodeTimestamp(const engine::Json& node, engine::DateTime fallback = {});
/// Seconds, read to the millisecond. Never throws.
engine::Json EncodeTimeSpan(engine::TimeSpan span);
engine::TimeSpan DecodeTimeSpan(const engine::Json& node, engine::TimeSpan fallback = {});

engine::Json EncodeVector2(engine::Vec2 vector);
engine::Vec2 DecodeVector2(const engine::Json& node, engine::Vec2 fallback = {});
engine::Json EncodeVector2Int(engine::Vec2i vector);
engine::Vec2i DecodeVector2Int(const engine::Json& node, engine::Vec2i fallback = {});
engine::Json EncodeVector3(engine::Vec3 vector);
engine::Vec3 DecodeVector3(const engine::Json& node, engine::Vec3 fallback = {});
engine::Json EncodeVector3Int(engine::Vec3i vector);
engine::Vec3i DecodeVector3Int(const engine::Json& node, engine::Vec3i fallback = {});

/// "x,y,z": degrees from 0 to 360 about z, then x, then y.
engine::Json EncodeQuaternion(const glm::quat& rotation);
glm::quat DecodeQuaternion(const engine::Json& node);
/// "x,y,width,height".
engine::Json EncodeRect(const engine::Rect& rect);
engine::Rect DecodeRect(const engine::Json& node, const engine::Rect& fallback = {});

/// "r,g,b,a" from 0 to 1; the alpha may be left out.
engine::Json EncodeColor(engine::Color color);
engine::Color DecodeColor(const engine::Json& node, engine::Color fallback = {});
/// "r,g,b,a" from 0 to 255; the alpha may be left out, and "#rrggbbaa" and its short forms are read too. Never throws.
engine::Json EncodeColor32(engine::Color32 color);
engine::Color32 DecodeColor32(const engine::Json& node, engine::Color32 fallback = {});

} // namespace foundation::JSONUtils
