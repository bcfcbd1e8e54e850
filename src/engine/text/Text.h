#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/TextFormat.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextLayout;
class TextMesh;
struct ShapedText;

/// A label. Its rich text knows <color=#rrggbb>, <size=N> or <size=N%>, <b>, <sprite name="Coin"> and <link="id">.
/// Template keys: "text", "size", "minSize" (shrinks down to it to fit), "align" (a point such as "left" or "top"),
/// "wrap" (off by default), "rich", "lineSpacing", "shadowColor", "shadowOffset", "outlineColor", "outlineWidth", and
/// "fit" ("width" or "height": the object takes the text's size on that axis, a width of at most "maxWidth").
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return m_text; }
    /// Does nothing when the text is the same.
    void SetText(std::string_view text);
    float fontSize() const { return m_format.size; }
    void SetFontSize(float size);
    bool richText() const { return m_richText; }
    void SetRichText(bool richText);

    /// The width of the text on one line at the full font size.
    float preferredWidth() const;
    float PreferredWidth(std::string_view text) const;
    /// The height of the text at the object's width.
    float preferredHeight() const;
    /// Whether the text leaves the rectangle even at its smallest size.
    bool overflows() const;
    /// In the object's own space, the rectangle that the set lines take up, which may be much smaller than its own.
    Rect textRect() const;
    bool HasGlyphs(std::string_view characters) const;
    /// The id of the link under a world point.
    std::optional<std::string> FindLink(Vec2 point) const;

    void Draw(Painter& painter) override;

private:
    enum class Fit { NONE, WIDTH, HEIGHT };

    void Configure(Properties& properties) override;
    void OnEnabled() override;
    void OnRectChanged() override;
    void ApplyLayout() override;
    void InvalidateShape();
    void InvalidateLayout();
    ShapedText Shape(std::string_view text) const;
    TextLayout& shaped() const;
    const TextLayout& arranged() const;

    std::string m_text;
    TextFormat m_format;
    TextEffects m_effects;
    bool m_richText = true;
    Fit m_fit = Fit::NONE;
    std::optional<float> m_maxWidth;

    std::unique_ptr<TextLayout> m_layout;
    /// Made when the label is first seen.
    std::unique_ptr<TextMesh> m_mesh;
    mutable bool m_shapeStale = true;
    mutable bool m_layoutStale = true;
};

} // namespace engine
