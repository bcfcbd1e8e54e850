#pragma once

#include "engine/time/DateTime.h"

// The time server's answer: Base64 of gzip of {"data": {"servertime": "yyyy-MM-dd HH:mm:ss.ffffff"}}, in UTC.
namespace platform {

std::string EncodeTimeAnswer(engine::DateTime utc);
/// Nothing for any other text.
std::optional<engine::DateTime> DecodeTimeAnswer(std::string_view answer);

} // namespace platform
