/*
 * Replaces braces with colour tags one character at a time, without pairing or nesting them. The
 * tags bring in no braces of their own, so when both OnEnabled and Start apply it, the second pass
 * finds nothing to replace.
 */
#include "ui/widgets/TextHighlight.h"

#include "engine/templates/Properties.h"
#include "foundation/utils/Text.h"

namespace ui {

using namespace engine;

void TextHighlight::Configure(Properties& properties) {
    properties.Read("color", m_color);
}

std::string TextHighlight::GetString(std::string_view text, Color32 color) {
    std::string result;
    for (const char character : text) {
        if (character == '{')
            result += fmt::format("<color=#{}>", foundation::Utils::ColorToHex(color));
        else if (character == '}')
            result += "</color>";
        else
            result += character;
    }
    return result;
}

void TextHighlight::Apply() {
    if (auto* label = object().GetComponent<Text>())
        Apply(*label, label->text(), m_color);
}

} // namespace ui
