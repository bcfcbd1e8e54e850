#pragma once

#include "puzzle/records/WeeklyPuzzleProperties.h"

#include <optional>
#include <string>

namespace puzzle {

/// One world of a catalogue.
struct WorldProperties {
    /// Unique within its mode; the key of its progress in the profile.
    std::string id;
    /// The text id of its display name.
    std::string name;
    /// A sprite of the world icons' atlas.
    std::string icon;
    std::string bundle;
    /// The bundle is packed with the application rather than downloaded.
    bool embedded = false;
    /// The folder of its hand-authored files, below content/levels/.
    std::string sourcePath;
    int levelCount = 0;
    /// The store product that unlocks it, if any.
    std::string productID;
    /// The stars at which a basic or daily world unlocks; 0 for never.
    int starThreshold = 0;
    /// The coins that unlock it early.
    int price = 0;
    int difficulty = 0;
    bool isNew = false;
    bool available = false;
    std::optional<WeeklyPuzzleProperties> weeklyPuzzle;
    /// Its place in its catalogue, from 0. Not stored: whoever reads the catalogue sets it.
    int index = 0;

    static WorldProperties Deserialize(const engine::Json& json);
    engine::Json Serialize() const;

    bool operator==(const WorldProperties&) const = default;
};

} // namespace puzzle
