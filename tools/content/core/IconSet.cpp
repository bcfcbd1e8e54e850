/*
 * Loads a JSON file of icons on first use and hands out their SVG, either as a bare body or as a
 * whole document. The public methods reach the icons through icons(), which fills m_icons under a
 * lock by way of SetReader, a small forward-only JSON reader. SetReader walks the text once and
 * calls back for each member, so the caller decides which values to keep and which to skip.
 * Widths, heights and aliases are settled only after the whole file has been read.
 */
#include "content/core/IconSet.h"

#include "content/core/Files.h"
#include "content/core/Text.h"
#include "engine/io/Files.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

namespace content {

using namespace engine;

// Loads the set if need be, so even this question throws when the file is missing or malformed.
bool IconSet::Has(std::string_view name) const {
    return icons().contains(name);
}

Vec2 IconSet::Size(std::string_view name) const {
    return Find(name).size;
}

// Prefixes the ids in a body along with the references to them, so that several icons can share
// one document without clashes. With the prefix "a-", id="x" becomes id="a-x" and url(#x) becomes
// url(#a-x).
std::string IconSet::Body(std::string_view name, std::string_view idPrefix) const {
    std::string body = Find(name).body;
    // The space before id keeps longer attribute names that end in "id" out of it, and the #
    // limits href to references within the document.
    for (const std::string_view opening : {" id=\"", "url(#", "href=\"#"})
        body = ReplaceAll(body, opening, fmt::format("{}{}", opening, idPrefix));
    return body;
}

// Wraps the body in a root element whose viewBox is the icon's size. The xlink namespace is
// declared for bodies that use xlink:href.
std::string IconSet::Document(std::string_view name) const {
    const Icon& icon = Find(name);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(viewBox="0 0 {} {}">{}</svg>)",
                       icon.size.x, icon.size.y, icon.body);
}

namespace {

/// Reads a set's file several times faster than a general parser that keeps every value: the files are large, and
/// every run of the builder reads them, even one that finds nothing to build.
class SetReader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit SetReader(std::string_view text) : m_text(text) {}

    /// Calls `each` with the key of every member of the object that comes next, which must read the member's value.
    template <typename Each>
    void Members(Each each) {
        Expect('{');
        if (Next('}'))
            return;
        do {
            const std::string key = String();
            Expect(':');
            each(key);
        } while (Next(','));
        Expect('}');
    }

    // Copies the stretches between escapes whole, rather than character by character. After each
    // stretch m_at stands just past the quote or backslash that ended it.
    std::string String() {
        Expect('"');
        std::string text;
        for (;;) {
            std::size_t end = m_at;
            while (end < m_text.size() && m_text[end] != '"' && m_text[end] != '\\')
                ++end;
            if (end == m_text.size())
                Fail("an unfinished string");
            text.append(m_text.substr(m_at, end - m_at));
            m_at = end + 1;
            if (m_text[end] == '"')
                return text;
            Escape(text);
        }
    }

    // from_chars ignores the locale, so the decimal sign is a point on every machine.
    float Number() {
        Space();
        double value = 0;
        const auto [end, error] = std::from_chars(m_text.data() + m_at, m_text.data() + m_text.size(), value);
        if (error != std::errc())
            Fail("a number");
        m_at = static_cast<std::size_t>(end - m_text.data());
        return static_cast<float>(value);
    }

    // Moves past a value of any kind. Nested objects and arrays recurse, and strings go through
    // String, so that brackets and commas inside them are not taken for structure.
    void Skip() {
        Space();
        const char next = m_at < m_text.size() ? m_text[m_at] : '\0';
        if (next == '{') {
            Members([&](const std::string&) { Skip(); });
        } else if (next == '[') {
            ++m_at;
            if (Next(']'))
                return;
            do
                Skip();
            while (Next(','));
            Expect(']');
        } else if (next == '"') {
            String();
        } else {
            // Numbers, true, false and null are passed over unchecked, up to the next delimiter.
            // One must follow, since the value sits inside an object or array.
            const std::size_t end = m_text.find_first_of(",}] \t\r\n", m_at);
            if (end == m_at || end == std::string_view::npos)
                Fail("a value");
            m_at = end;
        }
    }

    // Makes sure that nothing but white space follows the outermost value.
    void End() {
        Space();
        if (m_at != m_text.size())
            Fail("the end");
    }

private:
    void Space() {
        while (m_at < m_text.size() &&
               (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r'))
            ++m_at;
    }

    // Skips white space, then consumes the character only if it is the wanted one. A miss leaves
    // it for the next attempt, which lets callers test for optional commas and brackets.
    bool Next(char wanted) {
        Space();
        if (m_at >= m_text.size() || m_text[m_at] != wanted)
            return false;
        ++m_at;
        return true;
    }

    void Expect(char wanted) {
        if (!Next(wanted))
            Fail(fmt::format("'{}'", wanted));
    }

    unsigned Hex4() {
        unsigned value = 0;
        if (m_at + 4 > m_text.size())
            Fail("four hexadecimal digits");
        const auto [end, error] = std::from_chars(m_text.data() + m_at, m_text.data() + m_at + 4, value, 16);
        // from_chars stops quietly at the first character that is no digit, so "12g4" is caught by
        // where it ended.
        if (error != std::errc() || end != m_text.data() + m_at + 4)
            Fail("four hexadecimal digits");
        m_at += 4;
        return value;
    }

    // Called with m_at just past the backslash; appends the character meant, as UTF-8 where it was
    // given by number.
    void Escape(std::string& text) {
        if (m_at >= m_text.size())
            Fail("an escape");
        const char code = m_text[m_at++];
        switch (code) {
        case '"':
        case '\\':
        case '/': text += code; return;
        case 'b': text += '\b'; return;
        case 'f': text += '\f'; return;
        case 'n': text += '\n'; return;
        case 'r': text += '\r'; return;
        case 't': text += '\t'; return;
        case 'u': break;
        default: Fail("an escape");
        }
        unsigned point = Hex4();
        if (point >= 0xD800 && point < 0xDC00 && m_text.substr(m_at, 2) == "\\u") {
            m_at += 2;
            point = 0x10000 + ((point - 0xD800) << 10) + (Hex4() - 0xDC00);
        }
        const auto put = [&](unsigned byte) { text += static_cast<char>(byte); };
        // UTF-8 takes one to four bytes, the first of which tells how many, with six bits in each
        // that follows. 0xE9 becomes 0xC3 0xA9.
        if (point < 0x80) {
            put(point);
        } else if (point < 0x800) {
            put(0xC0 | (point >> 6));
            put(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            put(0xE0 | (point >> 12));
            put(0x80 | ((point >> 6) & 0x3F));
            put(0x80 | (point & 0x3F));
        } else {
            put(0xF0 | (point >> 18));
            put(0x80 | ((point >> 12) & 0x3F));
            put(0x80 | ((point >> 6) & 0x3F));
            put(0x80 | (point & 0x3F));
        }
    }

    [[noreturn]] void Fail(std::string_view wanted) const {
        throw std::runtime_error(fmt::format("expected {} at byte {}", wanted, m_at));
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

// The first caller loads the file while others wait at the lock. Once filled, the map is not
// changed here again, so the reference returned can be used after the lock is released.
const IconSet::Icons& IconSet::icons() const {
    const std::scoped_lock lock(m_loading);
    if (!m_icons.empty())
        return m_icons;

    if (!std::filesystem::exists(m_file))
        throw std::runtime_error(fmt::format("{} is missing: run scripts/setup", m_file.string()));
    // A size stays empty if the icon names none, because the set's usual width and height may come
    // later in the file than the icons.
    struct Read {
        std::string body;
        std::optional<float> width, height;
    };
    // Everything is gathered in locals first. A file that fails to parse thus leaves m_icons
    // empty, and the next call tries again instead of finding half a set.
    std::map<std::string, Read, std::less<>> icons;
    std::vector<std::pair<std::string, std::string>> parents;
    // Applies where neither the icon nor the set gives a width or height.
    Vec2 usualSize(16);
    try {
        const std::string text = ReadFile(m_file);
        SetReader reader(text);
        reader.Members([&](const std::string& key) {
            if (key == "icons") {
                reader.Members([&](const std::string& name) {
                    Read& icon = icons[name];
                    reader.Members([&](const std::string& field) {
                        if (field == "body")
                            icon.body = reader.String();
                        else if (field == "width")
                            icon.width = reader.Number();
                        else if (field == "height")
                            icon.height = reader.Number();
                        else
                            reader.Skip();
                    });
                });
            } else if (key == "aliases") {
                reader.Members([&](const std::string& name) {
                    reader.Members([&](const std::string& field) {
                        if (field == "parent")
                            parents.emplace_back(name, reader.String());
                        else
                            reader.Skip();
                    });
                });
            } else if (key == "width") {
                usualSize.x = reader.Number();
            } else if (key == "height") {
                usualSize.y = reader.Number();
            } else {
                reader.Skip();
            }
        });
        reader.End();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", m_file.string(), error.what()));
    }
    for (auto& [name, icon] : icons)
        m_icons[name] = {std::move(icon.body), {icon.width.value_or(usualSize.x), icon.height.value_or(usualSize.y)}};
    // Aliases wait until all icons are in the map, whatever their order in the file. Each becomes
    // a full copy of its parent's entry, size included; one whose parent is not in the map is
    // passed over, and Find then reports it as unknown.
    for (const auto& [name, parent] : parents) {
        if (const auto found = m_icons.find(parent); found != m_icons.end())
            m_icons[name] = found->second;
    }
    return m_icons;
}

// The reference points into the loaded map, so nothing is copied until a caller does so.
const IconSet::Icon& IconSet::Find(std::string_view name) const {
    const Icons& all = icons();
    const auto icon = all.find(name);
    if (icon == all.end())
        throw std::runtime_error(fmt::format("the picture set has no icon \"{}\"", name));
    return icon->second;
}

} // namespace content
