/*
 * The finished atlas in the output folder is cut into one texture per sprite, so it must have been
 * written before this runs. The cutting is a single task: a change to the picture or its
 * description redoes all the sprites.
 */
#include "content/icons/SingleIcons.h"

#include "content/assets/Textures.h"
#include "content/core/Stage.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"

namespace content {

using namespace engine;
namespace fs = std::filesystem;

namespace {

Paths CutAtlas(const fs::path& picture, const fs::path& description, const fs::path& folder) {
    const Bitmap atlas = DecodeImage(ReadFile(picture));
    const Json sprites = ReadJsonInput(description).at("sprites");
    Paths written;
    for (const auto& [name, sprite] : sprites.items()) {
        // The rectangle is in atlas pixels, and rows are copied one at a time because the atlas is
        // wider than a sprite.
        const auto [left, top, width, height] = sprite.at("rect").get<std::array<int, 4>>();
        Bitmap icon(width, height);
        for (int y = 0; y < height; ++y)
            std::copy_n(&atlas.at(left, top + y), width, &icon.at(0, y));
        written.push_back(WriteTexture(folder / name, icon));
    }
    return written;
}

} // namespace

void BuildSingleIcons(const Project& project) {
    const fs::path picture = project.output / "resources/Atlases/WorldIconsAtlas.webp";
    const fs::path description = fs::path(picture).replace_extension(".json");
    const fs::path folder = project.output / "resources/Textures/WorldIcons";
    std::vector<Task> tasks;
    // Without an atlas the task list is empty, and RunStage then removes the textures cut earlier.
    if (fs::exists(picture)) {
        tasks.push_back({"icons", CodeFingerprint(project, "icons").AddFile(picture).AddFile(description),
                         [&] { return CutAtlas(picture, description, folder); }});
    }
    RunStage(project, "single-icons", tasks);
}

} // namespace content
