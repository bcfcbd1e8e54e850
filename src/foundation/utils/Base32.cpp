/*
 * Converts bytes and 64-bit numbers to base 32 text and back. Byte texts are filled from the front
 * and padded, while number texts have neither padding nor a fixed length. Both kinds share DIGITS,
 * and decoding checks the whole text before it reads a digit.
 */
#include "foundation/utils/Base32.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace foundation::Base32 {

namespace {

constexpr int DIGIT_BITS = 5;
constexpr unsigned DIGIT_MASK = 31;

void RequireValid(std::string_view text) {
    if (!IsValid(text))
        throw std::invalid_argument(fmt::format("'{}' is not a valid base 32 string.", text));
}

} // namespace

std::string FromBytes(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= DIGIT_BITS; count -= DIGIT_BITS)
            text += DIGITS[bits >> (count - DIGIT_BITS) & DIGIT_MASK];
    }
    // The last one to four bits are filled up with zeros on the right. The byte 255 gives the
    // digit 31 and leaves 111, which becomes 11100, or 28: "zw" and six "=".
    if (count > 0)
        text += DIGITS[bits << (DIGIT_BITS - count) & DIGIT_MASK];
    text.resize((text.size() + 7) / 8 * 8, '=');
    return text;
}

engine::Bytes ToBytes(std::string_view text) {
    // For a text of padding alone, npos + 1 wraps to 0 and leaves an empty text.
    text = text.substr(0, text.find_last_not_of('=') + 1);
    RequireValid(text);
    engine::Bytes bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char digit : text) {
        bits = bits << DIGIT_BITS | *ToBase10(digit);
        count += DIGIT_BITS;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

std::string FromBase10(std::uint64_t number) {
    std::string text;
    // Runs at least once, so that 0 becomes "0" and not an empty text.
    do {
        text.insert(text.begin(), DIGITS[number & DIGIT_MASK]);
        number >>= DIGIT_BITS;
    } while (number > 0);
    return text;
}

std::uint64_t ToBase10(std::string_view text) {
    RequireValid(text);
    std::uint64_t number = 0;
    for (const char digit : text)
        number = number << DIGIT_BITS | *ToBase10(digit);
    return number;
}

std::optional<int> ToBase10(char digit) {
    // std::tolower is undefined for negative values other than EOF, and a plain char can be
    // negative.
    const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    if (lower == 'i' || lower == 'l')
        return 1;
    if (lower == 'o')
        return 0;
    const std::size_t value = DIGITS.find(lower);
    return value == std::string_view::npos ? std::nullopt : std::optional<int>(value);
}

bool IsValid(std::string_view text) {
    return std::ranges::all_of(text, [](char digit) { return ToBase10(digit).has_value(); });
}

std::string Normalized(std::string_view text) {
    // "0OIL" reads as 0, 0, 1, 1, which is 33, and comes back as "11". An empty text becomes "0".
    return FromBase10(ToBase10(text));
}

std::string Random(int length, bool allowLeadingZero, engine::Random& random) {
    std::string text;
    // Range has to exclude its upper bound, as the last digit's index is one below it.
    while (std::ssize(text) < length)
        text += DIGITS[random.Range(text.empty() && !allowLeadingZero ? 1 : 0, static_cast<int>(DIGITS.size()))];
    return text;
}

} // namespace foundation::Base32
