#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

/// Changes a few values of a JSON text to awkward ones, where a change of bytes would mostly break its syntax, or
/// multiplies an element or a member, so that large inputs come soon.
/// Nothing if the text is not JSON.
std::optional<std::string> MutateJson(std::string_view text, unsigned seed);

} // namespace fuzz
