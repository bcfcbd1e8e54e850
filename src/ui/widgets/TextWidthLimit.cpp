/*
 * Compares the label's text with the one it last checked, late in each frame, and shortens it if
 * it is too wide.
 */
#include "ui/widgets/TextWidthLimit.h"

#include "engine/templates/Properties.h"

namespace ui {

using namespace engine;

namespace {

bool ContinuesCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx; cutting in front of one
    // would split the character.
    return (byte & 0xc0) == 0x80;
}

std::string Shorten(const Text& label, float maxWidth) {
    const std::string& text = label.text();
    for (std::size_t length = text.size(); length-- > 0;) {
        if (ContinuesCharacter(text[length]))
            continue;
        // "Hello" is tried as "Hell...", then "Hel...", down to "..." alone; if that is too wide
        // as well, the result is empty.
        std::string shortened = text.substr(0, length) + "...";
        if (label.PreferredWidth(shortened) < maxWidth)
            return shortened;
    }
    return {};
}

} // namespace

void TextWidthLimit::Configure(Properties& properties) {
    properties.Read("maxWidth", m_maxWidth);
}

void TextWidthLimit::SetMaxWidth(float width) {
    m_maxWidth = width;
    Refresh();
}

void TextWidthLimit::LateUpdate(const FrameTime&) {
    if (m_label->text() != m_checkedText)
        Refresh();
}

void TextWidthLimit::Refresh() {
    if (m_label->preferredWidth() > m_maxWidth)
        m_label->SetText(Shorten(*m_label, m_maxWidth));
    // Read back after the cut, so that the shortened text does not count as a change.
    m_checkedText = m_label->text();
}

} // namespace ui
