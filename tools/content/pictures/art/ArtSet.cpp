/*
 * Keeps drawings as SVG text and puts them together on request. AddSymbols settles each symbol's
 * references against the symbols known by then and stores the result. A later request goes through
 * Markup and Expand, which call each other until no reference is left; as a symbol can refer only
 * to earlier symbols or to icons, that recursion ends. Icons are looked up in the chosen set and
 * then in the first one. ForEachUse does the scanning of references for all of this.
 */
#include "content/pictures/art/ArtSet.h"

#include "content/pictures/art/Look.h"

#include <fmt/format.h>

namespace content {

namespace {

constexpr std::string_view USE_OPENING = "<use href=";
/// Marks a reference to an icon, rather than to a symbol of the same name.
constexpr std::string_view ICON_MARK = "icon:";

/// Takes the text up to `mark`, and the mark.
std::string_view TakeUntil(std::string_view& text, std::string_view mark) {
    // The caller's view moves on too, so calls in a row walk through the text: from a=b;c and the
    // mark = it returns a and leaves b;c.
    const std::size_t end = text.find(mark);
    if (end == std::string_view::npos)
        throw std::runtime_error(fmt::format("expected {} after {}", mark, text.substr(0, 40)));
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end + mark.size());
    return taken;
}

/// Calls `visit` with each name that a `<use>` refers to, and the text before it; returns the text after the last.
template <typename Visit>
std::string_view ForEachUse(std::string_view markup, Visit visit) {
    while (markup.find(USE_OPENING) != std::string_view::npos) {
        const std::string_view before = TakeUntil(markup, USE_OPENING);
        // What stands between the equals sign and the # is the opening quote, so single and double
        // quotes both work. For href="#hat" x="3" the name is hat, and the attributes are x="3"
        // with the space before it.
        const std::string_view quote = TakeUntil(markup, "#");
        const std::string name(TakeUntil(markup, quote));
        visit(before, name, TakeUntil(markup, "/>"));
    }
    return markup;
}

} // namespace

ArtSet::ArtSet(IconSets sets) : m_sets(std::move(sets)) {
    // IconMarkup falls back on the front of this list, so it must exist.
    if (m_sets.empty())
        throw std::runtime_error("there is no picture set");
}

int ArtSet::FindSet(std::string_view name) const {
    const auto set = std::ranges::find(m_sets, name, &IconSets::value_type::first);
    if (set == m_sets.end())
        throw std::runtime_error(fmt::format("unknown picture set \"{}\"", name));
    return static_cast<int>(set - m_sets.begin());
}

void ArtSet::AddSymbols(std::string_view svg) {
    constexpr std::string_view OPENING = "<symbol id=\"";
    while (svg.find(OPENING) != std::string_view::npos) {
        TakeUntil(svg, OPENING);
        const std::string name(TakeUntil(svg, "\""));
        const std::string_view attributes = TakeUntil(svg, ">");
        // A name is that of an earlier symbol, or else of an icon, even if a later symbol takes it.
        std::string body;
        const std::string_view rest = ForEachUse(
            TakeUntil(svg, "</symbol>"), [&](std::string_view before, const std::string& used, std::string_view rest) {
                // The symbol being read is not in the map yet, so a symbol hat that uses hat takes
                // in the icon and not itself.
                const bool symbol = m_symbols.contains(used);
                body += fmt::format("{}<use href=\"#{}{}\"{}/>", before, symbol ? "" : ICON_MARK, used, rest);
            });
        body += rest;
        // Expanding it once finds unknown names now rather than while painting.
        Expand(body);
        if (!m_symbols.emplace(name, fmt::format("<g{}>{}</g>", attributes, body)).second)
            throw std::runtime_error("two symbols are named \"" + name + "\"");
    }
}

std::string ArtSet::Markup(const std::string& name, int set) const {
    if (name.starts_with(ICON_MARK))
        return IconMarkup(name.substr(ICON_MARK.size()), set);
    // MatchBodies reads the references, so it must run before Expand replaces them. Symbols that
    // this one takes in come back through here and are matched on their own.
    if (const auto own = m_symbols.find(name); own != m_symbols.end())
        return Expand(set == 0 ? own->second : MatchBodies(own->second, set), set);
    return IconMarkup(name, set);
}

std::string ArtSet::IconMarkup(const std::string& name, int set) const {
    const IconSet* icons = m_sets.at(static_cast<std::size_t>(set)).second;
    if (!icons->Has(name))
        icons = m_sets.front().second;
    if (!icons->Has(name))
        throw std::runtime_error("unknown drawing \"" + name + "\"");
    const engine::Vec2 size = icons->Size(name);
    // The inner viewBox fits an icon of any size into the box: one of 50 by 50 is drawn twice as
    // large.
    return fmt::format(R"(<svg width="100" height="100" viewBox="0 0 {} {}">{}</svg>)", size.x, size.y,
                       icons->Body(name, name));
}

std::string ArtSet::Expand(std::string_view markup, int set) const {
    std::string expanded;
    const std::string_view rest =
        ForEachUse(markup, [&](std::string_view before, const std::string& name, std::string_view attributes) {
            // The reference's attributes move to a group, so a transform or a colour given there
            // still acts on the drawing.
            expanded += fmt::format("{}<g{}>{}</g>", before, attributes, Markup(name, set));
        });
    return expanded += rest;
}

std::string ArtSet::MainIcon(const std::string& name) const {
    if (name.starts_with(ICON_MARK))
        return name.substr(ICON_MARK.size());
    const auto own = m_symbols.find(name);
    if (own == m_symbols.end())
        return name;
    std::string found;
    ForEachUse(own->second, [&](std::string_view, const std::string& used, std::string_view) {
        // ForEachUse cannot stop early, so once an icon is found the later references are passed
        // over. A symbol without icons yields an empty text, and the search goes on to the next
        // reference.
        if (found.empty())
            found = MainIcon(used);
    });
    return found;
}

bool ArtSet::Draws(const std::string& name, int set) const {
    const std::string icon = MainIcon(name);
    // Set 0 counts as having everything, even symbols without icons. In another set the main icon
    // alone decides, so a symbol's further icons may still be borrowed.
    return set == 0 || (!icon.empty() && m_sets.at(static_cast<std::size_t>(set)).second->Has(icon));
}

std::string ArtSet::MatchBodies(const std::string& symbol, int set) const {
    std::vector<engine::Color32> colors;
    ForEachUse(symbol, [&](std::string_view, const std::string& used, std::string_view) {
        if (used.starts_with(ICON_MARK))
            std::ranges::copy(ListColors(IconMarkup(used.substr(ICON_MARK.size()), set)), std::back_inserter(colors));
    });
    // Without icon colours there is nothing to match, and min_element below must not get an empty
    // range.
    if (colors.empty())
        return symbol;
    std::string matched;
    const std::string_view rest = ForEachUse(symbol, [&](std::string_view before, const std::string& used,
                                                         std::string_view attributes) {
        std::string own(attributes);
        const std::size_t at = own.find("color=\"#");
        const auto body =
            at == std::string::npos ? std::vector<engine::Color32>{} : ListColors(std::string_view(own).substr(at));
        if (!body.empty()) {
            const auto distance = [&](engine::Color32 color) {
                return std::abs(color.r - body[0].r) + std::abs(color.g - body[0].g) + std::abs(color.b - body[0].b);
            };
            // For a body of #f0c010 and icon colours #ff0000 and #ffcc00 the distances are 223 and
            // 43, so the body becomes #ffcc00.
            const engine::Color32 nearest = *std::ranges::min_element(colors, {}, distance);
            // The 7 characters skipped are the attribute's name, equals sign and opening quote, so
            // the # is replaced along with the digits.
            const std::size_t end = own.find('"', at + 7);
            own.replace(at + 7, end - at - 7, fmt::format("#{:02x}{:02x}{:02x}", nearest.r, nearest.g, nearest.b));
        }
        matched += fmt::format("{}<use href=\"#{}\"{}/>", before, used, own);
    });
    return matched += rest;
}

} // namespace content
