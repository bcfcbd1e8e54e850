#pragma once

#include "engine/core/Shared.h"
#include "puzzle/records/WorldProperties.h"

#include <filesystem>

namespace authoring {

/// Where the editor keeps the author's files: one source folder per world.
struct DataFolder {
    static DataFolder& instance() { return engine::Shared<DataFolder>(); }

    std::filesystem::path root;

    std::filesystem::path GetSourceFolder(const puzzle::WorldProperties& world) const {
        return root / world.sourcePath;
    }
};

} // namespace authoring
