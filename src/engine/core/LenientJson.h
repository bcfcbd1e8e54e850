#pragma once

#include "engine/core/Json.h"

namespace engine {

/// As `ParseJson`, for text from outside whose faults are not worth a message.
inline Json ParseJsonOrNull(std::string_view text) {
    try {
        return text.empty() ? Json() : ParseJson(text);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace engine
