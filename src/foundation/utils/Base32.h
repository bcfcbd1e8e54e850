#pragma once

#include "engine/io/Bytes.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class Random;
}

/// Base 32 for ids that people read out: no i, l, o or u is written, and the first three are read as 1, 1 and 0.
namespace foundation::Base32 {

inline constexpr std::string_view DIGITS = "0123456789abcdefghjkmnpqrstvwxyz";

/// In the bit order of RFC 4648, filled up with "=" to a multiple of eight characters.
std::string FromBytes(std::string_view bytes);
/// Throws std::invalid_argument for a character that is no digit.
engine::Bytes ToBytes(std::string_view text);

std::string FromBase10(std::uint64_t number);
/// Wraps beyond 64 bits. Throws std::invalid_argument for a character that is no digit.
std::uint64_t ToBase10(std::string_view text);
std::optional<int> ToBase10(char digit);

bool IsValid(std::string_view text);
/// The same number in lower case, without look-alikes or leading zeros.
std::string Normalized(std::string_view text);
std::string Random(int length, bool allowLeadingZero, engine::Random& random);

} // namespace foundation::Base32
