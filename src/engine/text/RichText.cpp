/*
 * Turns markup into runs of decoded characters and sprites, each with a style. The parser cuts the
 * markup at angle brackets, lets a tag it knows change its stacks of open values, and appends the
 * rest as text in the style that the tops of those stacks give. Plain text skips the parser and
 * goes straight to the same append step.
 */
#include "engine/text/RichText.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr float MIN_SCALE = 0.05f;
constexpr float MAX_SCALE = 20;

void Append(RichText& text, std::string_view utf8, const TextStyle& style) {
    if (utf8.empty())
        return;
    // Text joins the last run when the style is equal, so a refused tag, which arrives in pieces,
    // does not split a run. A sprite's run takes no characters.
    if (text.runs.empty() || text.runs.back().sprite || text.runs.back().style != style)
        text.runs.push_back({style});
    for (std::size_t offset = 0; offset < utf8.size();) {
        UChar32 character = 0;
        // The macro moves `offset` on by itself, by at least one byte even on invalid input, so
        // the loop ends.
        U8_NEXT_OR_FFFD(utf8, offset, utf8.size(), character);
        text.runs.back().characters += static_cast<char32_t>(character);
    }
}

/// The value at the start of `text`: what is in quotes, or else up to the first space.
std::string_view LeadingValue(std::string_view text) {
    if (text.starts_with('"'))
        return text.substr(1, text.find('"', 1) - 1);
    return text.substr(0, text.find(' '));
}

/// What follows `key` in a tag; empty when it is absent.
std::string_view ValueAfter(std::string_view tag, std::string_view key) {
    const std::size_t start = tag.find(key);
    return start == std::string_view::npos ? std::string_view() : LeadingValue(tag.substr(start + key.size()));
}

// "24" at a font size of 48 gives 0.5, and "150%" gives 1.5. `from_chars` also accepts "inf" and
// "nan", hence the check for a finite number.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const std::string_view unit = value.substr(end - value.data());
    if (error != std::errc() || !std::isfinite(number) || number <= 0 || (!unit.empty() && unit != "%"))
        return std::nullopt;
    return std::clamp(number / (unit.empty() ? fontSize : 100), MIN_SCALE, MAX_SCALE);
}

/// The values of the open tags of one kind.
template <typename T>
class OpenTags {
public:
    // A value that failed to parse opens nothing, and the false result makes the parser keep the
    // tag as text.
    bool Open(std::optional<T> value) {
        if (value)
            m_values.push_back(*value);
        return value.has_value();
    }
    // True even when nothing is open, so a stray closing tag vanishes from the text.
    bool Close() {
        if (!m_values.empty())
            m_values.pop_back();
        return true;
    }
    std::optional<T> innermost() const { return m_values.empty() ? std::nullopt : std::optional(m_values.back()); }

private:
    std::vector<T> m_values;
};

// Each kind of tag has its own stack, so kinds may overlap: a colour opened inside bold text
// outlasts the end of the bold. Parse gives the collected text away at the end, so a parser serves
// for one call.
class Parser {
public:
    Parser(float fontSize, const RichText::SpriteFinder& findSprite) : m_fontSize(fontSize), m_findSprite(findSprite) {}

    RichText Parse(std::string_view markup) {
        while (!markup.empty()) {
            // The search starts at the second character, so that each round takes at least one. "a
            // < b" is taken as "a " and then "< b".
            const std::size_t next = std::min(markup.find_first_of("<>", 1), markup.size());
            const bool isTag = markup.front() == '<' && next < markup.size() && markup[next] == '>';
            if (isTag && Apply(markup.substr(1, next - 1))) {
                markup.remove_prefix(next + 1);
            } else {
                Append(m_text, markup.substr(0, next), style());
                markup.remove_prefix(next);
            }
        }
        return std::move(m_text);
    }

private:
    TextStyle style() const {
        return {m_colors.innermost(), m_scales.innermost().value_or(1), m_bold.innermost().has_value(),
                m_links.innermost()};
    }

    bool Apply(std::string_view tag) {
        if (tag.starts_with("color="))
            return m_colors.Open(Color32::Parse(ValueAfter(tag, "=")));
        if (tag.starts_with("size="))
            return m_scales.Open(ParseScale(ValueAfter(tag, "="), m_fontSize));
        if (tag == "b")
            return m_bold.Open(true);
        if (tag.starts_with("link=")) {
            // The id is stored before its index is taken, so the first link is 0. An id used twice
            // gets two entries.
            m_text.links.emplace_back(ValueAfter(tag, "="));
            return m_links.Open(static_cast<int>(m_text.links.size()) - 1);
        }
        if (tag.starts_with("sprite ") || tag.starts_with("sprite="))
            return AddSprite(tag);
        return (tag == "/color" && m_colors.Close()) || (tag == "/size" && m_scales.Close()) ||
               (tag == "/b" && m_bold.Close()) || (tag == "/link" && m_links.Close());
    }

    /// In <sprite="Coin" name="CoinSmall"> the first name stands in when no sprite has the second.
    bool AddSprite(std::string_view tag) {
        for (const std::string_view key : {" name=", "sprite="}) {
            if (const Sprite* sprite = m_findSprite(ValueAfter(tag, key))) {
                m_text.runs.push_back({.style = style(), .sprite = sprite});
                return true;
            }
        }
        return false;
    }

    float m_fontSize;
    const RichText::SpriteFinder& m_findSprite;
    RichText m_text;
    OpenTags<Color32> m_colors;
    OpenTags<float> m_scales;
    OpenTags<bool> m_bold;
    OpenTags<int> m_links;
};

} // namespace

RichText RichText::Parse(std::string_view markup, float fontSize, const SpriteFinder& findSprite) {
    return Parser(fontSize, findSprite).Parse(markup);
}

RichText RichText::Plain(std::string_view text) {
    RichText plain;
    plain.SetPlain(text);
    return plain;
}

void RichText::SetPlain(std::string_view text) {
    links.clear();
    runs.resize(1);
    // Resets the style and sprite but keeps the character buffer. Append then finds a run of equal
    // style and writes into it instead of adding another.
    runs.front() = {.characters = std::move(runs.front().characters)};
    runs.front().characters.clear();
    Append(*this, text, {});
}

} // namespace engine
