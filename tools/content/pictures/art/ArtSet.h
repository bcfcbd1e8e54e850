#pragma once

#include "content/core/IconSet.h"

#include <map>
#include <string>
#include <string_view>

namespace content {

/// Every drawing by name, as SVG markup for a box of 100 by 100: our own symbols and those of the picture set.
class ArtSet {
public:
    explicit ArtSet(const IconSet& icons) : m_icons(icons) {}

    /// Adds each `<symbol id="name">` of an SVG file. A symbol hides the icon of the same name from then on.
    void AddSymbols(std::string_view svg);

    /// Throws for an unknown name.
    std::string Markup(const std::string& name) const;

    /// Replaces each `<use href="#name" .../>` by the drawing of that name.
    std::string Expand(std::string_view markup) const;

private:
    const IconSet& m_icons;
    std::map<std::string, std::string> m_symbols;
};

} // namespace content
