#pragma once

#include "engine/canvas/Graphic.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A label. Its rich text knows <color=#rrggbb>, <size=N>, <b>, <sprite name="Coin"> and <link="id">.
/// Template keys: "text", "size", "minSize" (shrinks down to it to fit), "align" (a point such as "left" or "top"),
/// "wrap", "rich", "lineSpacing", "shadowColor", "shadowOffset", "outlineColor", "outlineWidth", and "fit" ("width" or
/// "height": the object takes the text's size on that axis, a width of at most "maxWidth").
class Text : public Graphic {
public:
    const std::string& text() const { return m_text; }
    /// Does nothing when the text is the same.
    void SetText(std::string_view text);
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    bool richText() const { return m_richText; }
    void SetRichText(bool richText);

    /// The width of the text on one line at the full font size.
    float preferredWidth() const { return PreferredWidth(m_text); }
    float PreferredWidth(std::string_view text) const;
    /// The height of the text at the object's width.
    float preferredHeight() const;
    /// Whether the text leaves the rectangle even at its smallest size.
    bool overflows() const;
    bool HasGlyphs(std::string_view characters) const;
    /// The id of the link under a world point.
    std::optional<std::string> FindLink(Vec2 point) const;

    void Draw(Painter& painter) override;

private:
    void Configure(Properties& properties) override;

    std::string m_text;
    float m_fontSize = 48;
    bool m_richText = true;
};

} // namespace engine
