#pragma once

#include "engine/core/Color.h"
#include "engine/core/Json.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace content {

/// The colours of one light, season or style of decoration, by slot ("sky", "grass", "wall", ...).
struct Palette {
    static constexpr int ACCENT_COUNT = 4;

    std::string name;
    /// The first of the chain of palettes that this one is "like": outdoors, indoors or under water.
    std::string family;
    std::set<std::string> tags;
    std::map<std::string, engine::Color> slots;

    /// Works out an ink: a slot or "#rrggbb", then any of "+20" (lighter), "-20" (darker), "~sky:30" (mixed) and
    /// "/50" (opacity). The slots "any" and "other" are two of the accents "a" to "d", which `accent` chooses.
    /// Throws on anything else.
    engine::Color Mix(std::string_view ink, int accent = 0) const;
};

using Palettes = std::map<std::string, Palette>;

/// A palette starts as a copy of the earlier one that it is "like", or else of the first, so each has every slot.
Palettes ParsePalettes(const engine::Json& file);

} // namespace content
