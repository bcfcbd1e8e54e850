/*
 * Keeps a label's text and format, and brings them to the screen in steps that run when something
 * asks for their result: shaping into glyphs, arranging into lines, and drawing through a mesh.
 * Setters and events mark steps as stale, and `shaped()` and `arranged()` redo them. A stale shape
 * must come with a stale layout, because `arranged()` looks at the layout flag alone before it
 * calls `shaped()`.
 */
#include "engine/text/Text.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Properties.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextMesh.h"

namespace engine {

namespace {

constexpr float MIN_FONT_SIZE = 1;

/// Lent to every label without tags, so that rewriting one, as a countdown does, takes nothing from the heap.
struct PlainText : RichText {};

void ShapeInto(ShapedText& shaped, std::string_view text, bool rich, float fontSize) {
    // Without a "<" there can be no tag, so such rich text takes the cheaper path too.
    if (rich && text.find('<') != std::string_view::npos) {
        const auto findSprite = [](std::string_view name) { return runtime().resources().FindSprite(name); };
        RichText parsed = RichText::Parse(text, fontSize, findSprite);
        shaped.Shape(parsed, Shared<Fonts>());
    } else {
        PlainText& plain = Shared<PlainText>();
        plain.SetPlain(text);
        shaped.Shape(plain, Shared<Fonts>());
    }
}

} // namespace

Text::Text() : m_layout(std::make_unique<TextLayout>()) {}

// Defined here because `unique_ptr` needs the complete TextLayout and TextMesh to delete them, and
// the header merely declares both.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    if (text == m_text)
        return;
    m_text = text;
    InvalidateShape();
}

void Text::SetFontSize(float size) {
    // Raised before the comparison, so going from 0.5 to 0.2 changes nothing: both stand for 1. A
    // new size needs new shaping, because a size tag in pixels is stored as a multiple of it.
    size = std::max(size, MIN_FONT_SIZE);
    if (std::exchange(m_format.size, size) != size)
        InvalidateShape();
}

void Text::SetRichText(bool richText) {
    if (std::exchange(m_richText, richText) != richText)
        InvalidateShape();
}

float Text::preferredWidth() const {
    return shaped().text().Width() * m_format.size;
}

float Text::PreferredWidth(std::string_view text) const {
    // Shapes into a temporary, so the label's own glyphs and lines stay as they are.
    return Shape(text).Width() * m_format.size;
}

float Text::preferredHeight() const {
    return shaped().HeightFor(object().size().x, m_format);
}

bool Text::overflows() const {
    return arranged().overflows();
}

Rect Text::textRect() const {
    return arranged().bounds();
}

bool Text::HasGlyphs(std::string_view characters) const {
    const Fonts& fonts = Shared<Fonts>();
    // Plain serves to decode the UTF-8, so tags are checked as ordinary characters. An empty text
    // gives true.
    return std::ranges::all_of(RichText::Plain(characters).runs, [&](const RichText::Run& run) {
        return std::ranges::all_of(run.characters, [&](char32_t character) { return fonts.CanShow(character); });
    });
}

std::optional<std::string> Text::FindLink(Vec2 point) const {
    return arranged().FindLink(object().ToLocal(point));
}

void Text::Draw(Painter& painter) {
    const TextLayout& layout = arranged();
    // Accents, tails, outline and shadow reach beyond the lines.
    if (layout.bounds().empty() || !painter.IsVisible(layout.bounds().Expanded(m_format.size / 2)))
        return;
    if (!m_mesh)
        m_mesh = std::make_unique<TextMesh>();
    // The layout may have settled on a smaller size than the format asks for: 30 out of 40 is
    // passed as 0.75.
    if (!m_mesh->Draw(painter, layout, {color(), m_effects, layout.fontSize() / m_format.size, material()}))
        object().MarkChanged();
}

void Text::Configure(Properties& properties) {
    Graphic::Configure(properties);
    properties.Read("text", m_text);
    properties.Read("rich", m_richText);
    properties.Read("size", m_format.size);
    if (float minSize = 0; properties.Read("minSize", minSize))
        m_format.minSize = std::max(minSize, MIN_FONT_SIZE);
    // Too small a size in a template is an error, whereas `SetFontSize` raises it to the minimum,
    // as is done with "minSize" above.
    if (m_format.size < MIN_FONT_SIZE)
        Properties::Fail("size", "is too small");
    properties.ReadPoint("align", m_format.align);
    properties.Read("wrap", m_format.wrap);
    properties.Read("lineSpacing", m_format.lineSpacing);
    properties.Read("shadowColor", m_effects.shadowColor);
    properties.Read("shadowOffset", m_effects.shadowOffset);
    properties.Read("outlineColor", m_effects.outlineColor);
    properties.Read("outlineWidth", m_effects.outlineWidth);
    properties.Read("fit", m_fit, {{"width", Fit::WIDTH}, {"height", Fit::HEIGHT}});
    if (float maxWidth = 0; properties.Read("maxWidth", maxWidth))
        m_maxWidth = maxWidth;
}

void Text::OnEnabled() {
    Graphic::OnEnabled();
    InvalidateLayout();
}

// The glyphs do not depend on the rectangle, so the shape is kept and just the lines are set
// again.
void Text::OnRectChanged() {
    InvalidateLayout();
}

void Text::ApplyLayout() {
    Vec2 size = object().size();
    // Without a limit the preferred width is compared with itself and stands.
    if (m_fit == Fit::WIDTH)
        size.x = std::min(preferredWidth(), m_maxWidth.value_or(preferredWidth()));
    else
        size.y = preferredHeight();
    // An equal size is not set again, since a change of the rectangle asks for another layout.
    if (size != object().size())
        object().SetSize(size);
}

void Text::InvalidateShape() {
    m_shapeStale = true;
    InvalidateLayout();
}

void Text::InvalidateLayout() {
    m_layoutStale = true;
    if (m_fit != Fit::NONE)
        RequestLayout();
    object().MarkChanged();
}

ShapedText Text::Shape(std::string_view text) const {
    ShapedText shaped;
    ShapeInto(shaped, text, m_richText, m_format.size);
    return shaped;
}

// Brings the glyphs up to date but not the lines, which may still be those of an earlier text or
// rectangle. It is enough for measuring; what reads the set lines must go through `arranged()`.
TextLayout& Text::shaped() const {
    if (m_shapeStale) {
        ShapeInto(m_layout->text(), m_text, m_richText, m_format.size);
        m_shapeStale = false;
    }
    return *m_layout;
}

const TextLayout& Text::arranged() const {
    if (m_layoutStale) {
        shaped().Arrange(object().rect(), m_format);
        m_layoutStale = false;
        // The mesh still shows the lines that were just replaced. There is none before the label
        // is first drawn.
        if (m_mesh)
            m_mesh->Invalidate();
    }
    return *m_layout;
}

} // namespace engine
