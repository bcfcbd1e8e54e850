#include "engine/text/Text.h"

#include "engine/templates/Properties.h"

namespace engine {
void Text::SetText(std::string_view text) {
    m_text = text;
}
void Text::SetFontSize(float size) {
    m_fontSize = size;
}
void Text::SetRichText(bool richText) {
    m_richText = richText;
}
float Text::PreferredWidth(std::string_view text) const {
    return static_cast<float>(text.size()) * m_fontSize / 2;
}
float Text::preferredHeight() const {
    return m_fontSize;
}
bool Text::overflows() const {
    return false;
}
bool Text::HasGlyphs(std::string_view) const {
    return true;
}
std::optional<std::string> Text::FindLink(Vec2) const {
    return std::nullopt;
}
void Text::Draw(Painter&) {}
void Text::Configure(Properties& properties) {
    Graphic::Configure(properties);
    properties.Read("text", m_text);
    for (const char* key : {"size", "minSize", "align", "wrap", "rich", "lineSpacing", "shadowColor", "shadowOffset",
                            "outlineColor", "outlineWidth", "fit", "maxWidth"})
        properties.Take(key);
}
} // namespace engine
