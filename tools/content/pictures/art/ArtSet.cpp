#include "content/pictures/art/ArtSet.h"

#include <fmt/format.h>

namespace content {

namespace {

/// Takes the text up to `mark`, and the mark.
std::string_view TakeUntil(std::string_view& text, std::string_view mark) {
    const std::size_t end = text.find(mark);
    if (end == std::string_view::npos)
        throw std::runtime_error(fmt::format("expected {} after {}", mark, text.substr(0, 40)));
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end + mark.size());
    return taken;
}

} // namespace

void ArtSet::AddSymbols(std::string_view svg) {
    constexpr std::string_view OPENING = "<symbol id=\"";
    while (svg.find(OPENING) != std::string_view::npos) {
        TakeUntil(svg, OPENING);
        const std::string name(TakeUntil(svg, "\""));
        const std::string_view attributes = TakeUntil(svg, ">");
        const std::string markup = fmt::format("<g{}>{}</g>", attributes, Expand(TakeUntil(svg, "</symbol>")));
        if (!m_symbols.emplace(name, markup).second)
            throw std::runtime_error("two symbols are named \"" + name + "\"");
    }
}

std::string ArtSet::Markup(const std::string& name) const {
    if (const auto own = m_symbols.find(name); own != m_symbols.end())
        return own->second;
    if (!m_icons.Has(name))
        throw std::runtime_error("unknown drawing \"" + name + "\"");
    return fmt::format(R"(<svg width="100" height="100" viewBox="0 0 128 128">{}</svg>)", m_icons.Body(name, name));
}

std::string ArtSet::Expand(std::string_view markup) const {
    constexpr std::string_view OPENING = "<use href=";
    std::string expanded;
    while (markup.find(OPENING) != std::string_view::npos) {
        expanded += TakeUntil(markup, OPENING);
        const std::string_view quote = TakeUntil(markup, "#");
        const std::string name(TakeUntil(markup, quote));
        expanded += fmt::format("<g{}>{}</g>", TakeUntil(markup, "/>"), Markup(name));
    }
    return expanded += markup;
}

} // namespace content
