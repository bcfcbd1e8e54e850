#pragma once

#include "engine/text/Font.h"

namespace engine {

/// The typeface of all text, and the one for the symbols it lacks. The runtime's is `Shared<Fonts>()`.
class Fonts {
public:
    Fonts();

    /// The text font, unless only the other has the character.
    const Font& For(char32_t character) const;
    bool CanShow(char32_t character) const;

private:
    Font m_text;
    Font m_symbols;
};

} // namespace engine
