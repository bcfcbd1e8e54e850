/*
 * Converts update actions to names and text to actions. The enum's value indexes the name table,
 * so both must keep the same order.
 */
#include "foundation/UpdateAction.h"

#include "foundation/utils/Text.h"

#include <array>

namespace foundation {

std::string_view ActionName(UpdateAction action) {
    constexpr std::array<std::string_view, 3> NAMES{"none", "suggested-update", "mandatory-update"};
    return NAMES.at(static_cast<std::size_t>(action));
}

UpdateAction ParseAction(std::string_view text) {
    const std::string word = Utils::NormalizedString(text);
    // Compared with the normalized word, hence no hyphen as in the table.
    if (word == "suggested" || word == "suggestedupdate")
        return UpdateAction::SUGGESTED_UPDATE;
    if (word == "mandatory" || word == "mandatoryupdate" || word == "required")
        return UpdateAction::MANDATORY_UPDATE;
    return UpdateAction::NONE;
}

} // namespace foundation
