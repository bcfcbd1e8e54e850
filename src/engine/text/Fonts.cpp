#include "engine/text/Fonts.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"

#include <unicode/uchar.h>

namespace engine {

Fonts::Fonts()
    : m_text(runtime().resources().Read("Fonts/Text.ttf")), m_symbols(runtime().resources().Read("Fonts/Symbols.ttf")) {
}

const Font& Fonts::For(char32_t character) const {
    return m_text.Has(character) || u_isUWhiteSpace(character) || !m_symbols.Has(character) ? m_text : m_symbols;
}

bool Fonts::CanShow(char32_t character) const {
    // The shaper makes every kind of space out of the ordinary one.
    return u_isUWhiteSpace(character) || For(character).Has(character);
}

} // namespace engine
