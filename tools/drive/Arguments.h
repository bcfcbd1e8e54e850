#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace drive {

/// What follows a command on its line, read from left to right. Whatever is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view text) : m_rest(text) {}

    /// Empty at the end of the line.
    std::string_view Word();
    double Number(double min, double max);
    engine::Vec2 Point();
    /// The rest of the line without the spaces around it: names and paths may have spaces inside.
    std::string_view Name();
    /// The rest of the line after one space, as it stands.
    std::string_view Text();
    /// Throws when anything is left.
    void End();

private:
    std::string_view m_rest;
};

} // namespace drive
