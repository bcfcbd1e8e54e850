/*
 * Draws one picture for each world listed in a JSON file and stores it as WebP. BuildHouseAds
 * pairs each world with its recipe, its output path and a fingerprint of its inputs, then hands
 * the tasks to RunStage. A task calls Draw, which parses the recipe's theme, composes the picture
 * and encodes it.
 */
#include "content/ads/HouseAds.h"

#include "content/core/Stage.h"
#include "content/pictures/PictureComposer.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"

namespace fs = std::filesystem;

namespace content {

namespace {

constexpr int PICTURE_SIZE = 832;
constexpr float QUALITY = 82;

Paths Draw(const fs::path& contentFolder, const fs::path& recipe, const fs::path& output) {
    const PictureComposer composer(contentFolder);
    const PictureTheme theme = composer.ParseTheme(ReadJsonInput(recipe).at("picture"));
    const engine::Bitmap picture = composer.Compose(theme, {.size = engine::Vec2i(PICTURE_SIZE)});
    engine::WriteFile(output, engine::EncodeWebp(picture, QUALITY));
    return {output};
}

} // namespace

void BuildHouseAds(const Project& project) {
    const auto folder = project.source / "content";
    const engine::Json list = ReadJsonInput(folder / "house-ads.json");
    // What the worlds share, such as the backdrops. Each task adds its recipe to a copy, so one
    // world's recipe does not change another's fingerprint.
    const Fingerprint common = CodeFingerprint(project, "ads")
                                   .AddFolder(project.source / "tools/content/pictures")
                                   .AddFolder(folder / "backdrops");

    std::vector<Task> tasks;
    for (const std::string world : list.at("worlds")) {
        const auto recipe = folder / "worlds" / (world + ".json");
        const auto output = project.output / "resources/HouseAds" / (world + ".webp");
        tasks.push_back({world, Fingerprint(common).AddFile(recipe), [=] { return Draw(folder, recipe, output); }});
    }
    RunStage(project, "house-ads", tasks);
}

} // namespace content
