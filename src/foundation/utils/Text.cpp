/*
 * Converts UTF-8 text through code points, so that a character of several bytes is changed as a
 * whole. The case conversions decode the text, build the result in one pass and encode it again.
 * Camel case is built on Pascal case, which is title case without its spaces, so a change to
 * ToTitleCase shows in both. Snake and kebab case share one helper and differ in the separator.
 */
#include "foundation/utils/Text.h"

#include "engine/core/Shared.h"
#include "engine/net/Url.h"
#include "platform/shell/Shell.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace foundation::Utils {

namespace {

std::u32string Decode(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    std::u32string characters;
    // moveIndex32 steps over both halves of a surrogate pair; ++i would read a character outside
    // the 16-bit range twice.
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1))
        characters += static_cast<char32_t>(units.char32At(i));
    return characters;
}

std::string Encode(std::u32string_view characters) {
    icu::UnicodeString units;
    for (const char32_t character : characters)
        units.append(static_cast<UChar32>(character));
    std::string text;
    return units.toUTF8String(text);
}

// The results are ids and file names, so they must not depend on the device's language.
char32_t Lower(char32_t character) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(character)));
}

char32_t Capital(char32_t character) {
    return static_cast<char32_t>(u_totitle(static_cast<UChar32>(character)));
}

bool IsLetterOrDigit(char32_t character) {
    return u_isalnum(static_cast<UChar32>(character));
}

std::string SeparateAtCapitals(std::string_view text, char32_t separator) {
    std::u32string result;
    for (const char32_t character : Decode(text)) {
        // "LevelStarted" gets no separator before its first "L". Neighbouring capitals are split
        // too: "MapID" gives "map_i_d".
        if (!result.empty() && u_isupper(static_cast<UChar32>(character)))
            result += separator;
        result += Lower(character);
    }
    return Encode(result);
}

} // namespace

std::string ToTitleCase(std::string_view text) {
    std::u32string result;
    // The imagined space makes the first character start a word.
    char32_t previous = U' ';
    for (const char32_t character : Decode(text)) {
        // Just A to Z split a word, and after a space no second one is added. In "levelEditor" the
        // "E" follows "l", so a space goes in.
        const bool splits = character >= U'A' && character <= U'Z' && (IsLetterOrDigit(previous) || previous == U'_');
        if (splits)
            result += U' ';
        // The apostrophe keeps the "t" of "don't" small.
        const bool startsWord = splits || !(IsLetterOrDigit(previous) || previous == U'\'');
        result += startsWord ? Capital(character) : Lower(character);
        previous = character;
    }
    return Encode(result);
}

std::string ToPascalCase(std::string_view text) {
    std::string result = ToTitleCase(text);
    std::erase(result, ' ');
    return result;
}

std::string ToCamelCase(std::string_view text) {
    std::u32string result = Decode(ToPascalCase(text));
    // Counted in characters, not bytes. The test also keeps front() off an empty text.
    if (result.size() >= 2)
        result.front() = Lower(result.front());
    return Encode(result);
}

std::string ToSnakeCase(std::string_view text) {
    return SeparateAtCapitals(text, U'_');
}

std::string ToKebabCase(std::string_view text) {
    return SeparateAtCapitals(text, U'-');
}

std::string NormalizedString(std::string_view text) {
    constexpr std::u32string_view DROPPED = U"_- '";
    icu::UnicodeString kept;
    for (const char32_t character : Decode(text)) {
        if (DROPPED.find(character) == std::u32string_view::npos)
            kept.append(static_cast<UChar32>(Lower(character)));
    }
    std::string result;
    // Spaces are gone by now; trim() takes other white space off the ends, such as a line break.
    return kept.trim().toUTF8String(result);
}

std::string ColorToHex(engine::Color32 color) {
    return fmt::format("{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

std::string MailLink(std::string_view to, std::string_view subject, std::string_view body) {
    // The subject is written even when empty, and `to` goes in as it is.
    std::string link = fmt::format("mailto:{}?subject={}", to, engine::EscapeUrl(subject));
    if (!body.empty())
        link += "&body=" + engine::EscapeUrl(body);
    return link;
}

void SendEmail(std::string_view to, std::string_view subject, std::string_view body) {
    engine::Shared<platform::Shell>().OpenLink(MailLink(to, subject, body));
}

} // namespace foundation::Utils
