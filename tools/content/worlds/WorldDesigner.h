#pragma once

#include "content/core/Project.h"
#include "content/worlds/BoardShapes.h"
#include "content/worlds/WorldPlan.h"
#include "engine/io/Archive.h"

#include <fmt/format.h>

namespace content {

class PictureJudge;

/// The level files and pictures of a world, by name.
using WorldFiles = engine::Archive::Entries;

/// Makes the levels and pictures of worlds. Any thread may use it, and a plan always gives the same bytes.
class WorldDesigner {
public:
    explicit WorldDesigner(const Project& project);

    const PictureComposer& composer() const { return m_composer; }
    /// Where the hand-authored files of a world lie.
    std::filesystem::path GetAuthoredFolder(const WorldPlan& plan) const;

    /// The hand-authored files of a world.
    WorldFiles ReadAuthored(const WorldPlan& plan) const;

    /// The generated files, with the hand-authored ones in place of those of the same name.
    WorldFiles Design(const WorldPlan& plan) const;

private:
    void DesignLevel(const WorldPlan& plan, int index, std::vector<puzzle::BoardProperties>& usedShapes,
                     PictureJudge& judge, WorldFiles& files) const;
    void DesignWeek(const WorldPlan& plan, WorldFiles& files) const;

    std::filesystem::path m_folder;
    PictureComposer m_composer;
    BoardShapes m_shapes;
};

/// The name of the picture that the builder makes for a level of the map.
inline std::string GetGeneratedPictureName(int levelIndex) {
    return fmt::format("Image{:03}", levelIndex + 1);
}

/// The name of a picture's file.
inline std::string GetPictureFileName(const std::string& name) {
    return name + ".bytes";
}

} // namespace content
