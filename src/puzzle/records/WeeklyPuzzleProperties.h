#pragma once

#include "engine/core/Json.h"

#include <string>

namespace puzzle {

/// The ISO week that a weekly world belongs to.
struct WeeklyPuzzleProperties {
    int year = 0;
    int week = 0;
    /// The packed resource that holds the whole picture as WebP data, less its extension ".bytes".
    std::string thumbnail;

    static WeeklyPuzzleProperties Deserialize(const engine::Json& json);
    engine::Json Serialize() const;

    /// The thumbnail's name in the world's source folder, less its extension.
    std::string GetThumbnailName() const;
    /// The packed resource that covers the days still to come: frosted, for the next day to play if `next`.
    std::string GetCover(bool next) const { return thumbnail + (next ? "CoverNext" : "CoverLater"); }

    bool operator==(const WeeklyPuzzleProperties&) const = default;
};

} // namespace puzzle
