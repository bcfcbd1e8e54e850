#pragma once

#include "content/pictures/art/Palette.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

/// Exchanges of colour that give a subject another fur, icing or paint.
using Coat = std::vector<std::pair<engine::Color32, engine::Color>>;

/// Whether two colours are one to the eye: the picture sets often have several all but equal values for one.
bool Resembles(engine::Color32 a, engine::Color32 b);

/// Each colour that the markup gives as `#rgb` or `#rrggbb`.
std::vector<engine::Color32> ListColors(std::string_view markup);

/// How one drawing is coloured in one place of one picture.
struct Look {
    const Coat* coat = nullptr;
    /// Degrees by which every hue is turned.
    float hue = 0;
    int accent = 0;
    /// How much of the palette's "light" falls on the drawing's own colours.
    float lit = 1;
    /// How far every colour has faded into the palette's "haze".
    float haze = 0;

    /// The SVG markup with its "{ink}" slots filled in and its own colours changed to this look.
    std::string Apply(std::string_view markup, const Palette& palette) const;
};

} // namespace content
