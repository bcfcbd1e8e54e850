#pragma once

#include "content/pictures/Composition.h"

#include <array>

namespace content {

inline const engine::Rect WHOLE_FRAME{engine::Vec2(0), engine::Vec2(ART_SIZE)};

/// The parts that subjects can play in a backdrop, besides the hero and its friends.
inline constexpr std::array ROLES{"scenery", "props", "sky"};

/// Reads a layer, or a list of them. An object is of the kind that its first key names.
Layer ParseLayer(const engine::Json& layer, const engine::Json& parts, const Stock& stock);

/// The inks under a key, checked here so that they cannot fail while painting.
class Inks {
public:
    Inks(Fields& fields, const std::string& key, const Stock& stock);

    bool empty() const { return m_inks.empty(); }
    std::vector<engine::Color> Mix(const Composition& picture) const;

private:
    std::vector<std::string> m_inks;
};

/// The point under "at": `[x, y]`, each a span, or "hero" (its middle, and the default) or "feet".
class Spot {
public:
    explicit Spot(Fields& fields);

    engine::Vec2 Draw(Composition& picture) const;

private:
    std::optional<std::array<Span, 2>> m_place;
    bool m_feet = false;
};

Layer ParseFill(Fields& fields, const Stock& stock);
Layer ParseGlow(Fields& fields, const Stock& stock);
Layer ParseRays(Fields& fields, const Stock& stock);
Layer ParseFloor(Fields& fields, const Stock& stock);
Layer ParseTiles(Fields& fields, const Stock& stock);
Layer ParseSvg(Fields& fields, const Stock& stock);
Layer ParseRidge(Fields& fields, const Stock& stock);
Layer ParsePut(Fields& fields, const Stock& stock);
Layer ParseScatter(Fields& fields, const Stock& stock);
Layer ParseRow(Fields& fields, const Stock& stock);
Layer ParseRing(Fields& fields, const Stock& stock);

} // namespace content
