/*
 * Turns a UTC time into packed text and back, with one shared pattern for both directions;
 * decoding undoes the encoding steps in reverse order.
 */
#include "platform/server/TimeAnswer.h"

#include "engine/core/Json.h"
#include "engine/io/Codecs.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view PATTERN = "yyyy-MM-dd HH:mm:ss.ffffff";
/// What lies beyond is not read.
constexpr std::size_t MAX_JSON_SIZE = 4096;

} // namespace

std::string EncodeTimeAnswer(DateTime utc) {
    return EncodeBase64(Gzip(WriteJson({{"data", {{"servertime", utc.Format(PATTERN)}}}})));
}

std::optional<DateTime> DecodeTimeAnswer(std::string_view answer) {
    // Every stage may throw on malformed input, and so does `at` for a missing key; one handler
    // turns them all into an empty result.
    try {
        const Json json = ParseJson(GunzipStart(DecodeBase64(answer), MAX_JSON_SIZE));
        return DateTime::Parse(json.at("data").at("servertime").get<std::string>(), PATTERN);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace platform
