/*
 * Looks parameters up by key and reports a read as the wrong type.
 */
#include "ui/menus/Params.h"

#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace ui {

const std::any* Params::Find(std::string_view key) const {
    // If a key occurs twice, the first entry counts.
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    return entry == m_entries.end() ? nullptr : &entry->value;
}

void Params::ThrowWrongType(std::string_view key, const std::type_info& stored, const std::type_info& wanted) {
    // Types must match exactly: 25 is stored as an int, so reading it as a float ends here.
    throw std::logic_error(
        fmt::format("The parameter '{}' is a {}, not a {}", key, engine::TypeName(stored), engine::TypeName(wanted)));
}

} // namespace ui
