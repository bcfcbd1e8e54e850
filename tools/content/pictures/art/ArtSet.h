#pragma once

#include "content/core/IconSet.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// Every drawing by name, as SVG markup for a box of 100 by 100: our own symbols and the icons of the picture sets.
/// Our symbols may take in icons, which then come from whichever set a picture is drawn from.
class ArtSet {
public:
    /// The sets a picture may be drawn from, by name. The first is the usual one, which takes in what others lack.
    using IconSets = std::vector<std::pair<std::string, const IconSet*>>;

    explicit ArtSet(IconSets sets);

    const IconSets& sets() const { return m_sets; }
    /// The index of the set of that name. Throws for an unknown name.
    int FindSet(std::string_view name) const;

    /// Adds each `<symbol id="name">` of an SVG file. A symbol hides the icon of the same name from then on.
    void AddSymbols(std::string_view svg);

    /// Throws for an unknown name. An icon that the set lacks comes from the first.
    std::string Markup(const std::string& name, int set = 0) const;

    /// Replaces each `<use href="#name" .../>` by the drawing of that name.
    std::string Expand(std::string_view markup, int set = 0) const;

    /// The icon that a drawing shows first of all: itself, or the first that a symbol takes in. Empty for a symbol
    /// of our own lines alone.
    std::string MainIcon(const std::string& name) const;

    /// Whether the set has the drawing of its own, rather than borrowed from the first.
    bool Draws(const std::string& name, int set) const;

private:
    /// A symbol that paints a body of ours in one colour and takes in a head from the set gets the head's colour
    /// nearest to the body's, so that the two match in every set, and a coat dyes both alike or neither.
    std::string MatchBodies(const std::string& symbol, int set) const;

    std::string IconMarkup(const std::string& name, int set) const;

    IconSets m_sets;
    /// Each symbol's markup as written, so that its icons can be taken from any set.
    std::map<std::string, std::string, std::less<>> m_symbols;
};

} // namespace content
