/*
 * Turns the drawings under resources/Art into textures through one list of tasks. Folders whose
 * names end in "Atlas" go through BuildAtlas, each drawing under Pictures goes through
 * BuildPicture and becomes textures of its own, and AppIcon.svg also gives PNG icons. BuildArt
 * gives each task a fingerprint of its inputs and passes them all to RunStage. RequireUniqueNames
 * has to come after that, since it reads the atlas descriptions from the output folder.
 */
#include "content/assets/Assets.h"
#include "content/assets/Drawing.h"
#include "content/assets/Textures.h"
#include "content/core/Stage.h"
#include "content/core/Svg.h"
#include "engine/io/ImageCodec.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <stdexcept>

namespace content {

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::vector<SpriteImage> DrawFolder(const fs::path& folder, const IconSet& icons, std::string_view definitions) {
    std::vector<SpriteImage> sprites;
    for (const fs::path& file : ListFiles(folder, ".svg"))
        std::ranges::move(DrawSprites(file, definitions), std::back_inserter(sprites));

    // A folder may also borrow from the icon set: each key in icons.json names a sprite, and its
    // entry gives the icon and a size. That size serves as both pixels and canvas units, so 32
    // gives a bitmap of 32 by 32 pixels that measures 32 units.
    const Json borrowed = fs::exists(folder / "icons.json") ? ReadJsonInput(folder / "icons.json") : Json::object();
    for (const auto& [name, entry] : borrowed.items()) {
        const int size = entry.at("size").get<int>();
        const std::string svg = icons.Document(entry.at("icon").get<std::string>());
        sprites.push_back({name, RenderSvg(svg, size, size), Vec2(static_cast<float>(size))});
    }
    return sprites;
}

Paths BuildAtlas(const Project& project, const fs::path& folder, std::string_view definitions) {
    std::vector<SpriteImage> sprites = DrawFolder(folder, project.icons, definitions);
    // Checked before packing because the atlas description is keyed by name: a second sprite of
    // the same name would replace the first one's entry. Drawings, variants and borrowed icons
    // share these names.
    std::set<std::string> names;
    for (const SpriteImage& sprite : sprites) {
        if (!names.insert(sprite.name).second)
            throw std::runtime_error(fmt::format("two sprites are named \"{}\"", sprite.name));
    }

    return WriteAtlas(project, folder.filename().string(), std::move(sprites));
}

Paths BuildPicture(const fs::path& file, const fs::path& targetFolder, std::string_view definitions) {
    Paths textures;
    for (SpriteImage& picture : DrawSprites(file, definitions)) {
        // PackAtlas does this for the sprites of an atlas; a texture written on its own needs it
        // here.
        BleedColors(picture.bitmap);
        textures.push_back(WriteTexture(targetFolder / picture.name, picture.bitmap));
    }
    return textures;
}

/// The sizes at which desktops look for an application's icon.
constexpr std::array DESKTOP_ICON_SIZES{16, 24, 32, 48, 64, 128, 256, 512};

/// The game's icon for the desktop's menus, as `icons/<N>x<N>/lumbrix.png`, drawn afresh for each size.
Paths BuildDesktopIcons(const Project& project, const fs::path& file) {
    const std::string svg = ReadFile(file);
    Paths icons;
    for (const int size : DESKTOP_ICON_SIZES) {
        const fs::path icon = project.output / fmt::format("icons/{0}x{0}/lumbrix.png", size);
        WriteFile(icon, EncodePng(RenderSvg(svg, size, size)));
        icons.push_back(icon);
    }
    return icons;
}

/// The game looks sprites up by name alone.
void RequireUniqueNames(const fs::path& atlasFolder) {
    std::map<std::string, std::string> atlasOf;
    for (const fs::path& file : ListFiles(atlasFolder, ".json")) {
        const Json description = ReadJsonInput(file);
        for (const auto& sprite : description.at("sprites").items()) {
            // emplace leaves an existing entry alone, so `first` still tells which atlas had the
            // name before.
            if (const auto [first, added] = atlasOf.emplace(sprite.key(), file.stem().string()); !added)
                throw std::runtime_error(fmt::format("both {} and {} have a sprite \"{}\"", first->second,
                                                     file.stem().string(), sprite.key()));
        }
    }
}

} // namespace

void BuildArt(const Project& project) {
    const fs::path art = project.source / "resources/Art";
    const std::string definitions = fs::exists(art / "Definitions.svg") ? ReadFile(art / "Definitions.svg") : "";
    const Fingerprint common = CodeFingerprint(project, "assets").Add(definitions);

    // Only the first step of the relative path counts: IconAtlas/a/b.svg yields IconAtlas. The set
    // makes one task of a folder with many files, and a folder without files gives none.
    std::set<fs::path> atlasFolders;
    for (const fs::path& file : ListFiles(art)) {
        if (const fs::path folder = *file.lexically_relative(art).begin(); folder.string().ends_with("Atlas"))
            atlasFolders.insert(art / folder);
    }

    std::vector<Task> tasks;
    // The tasks refer to `project` and `definitions`, which outlive the call to RunStage, but copy
    // the loop's variables, which do not.
    for (const fs::path& folder : atlasFolders) {
        tasks.push_back({folder.filename().string(), Fingerprint(common).AddFolder(folder),
                         [&, folder] { return BuildAtlas(project, folder, definitions); }});
    }
    // Covers the whole folder, variant files included, so a change to one picture changes the
    // fingerprint of them all.
    const Fingerprint pictureInputs = Fingerprint(common).AddFolder(art / "Pictures");
    for (const fs::path& file : ListFiles(art / "Pictures", ".svg")) {
        // Pictures/Textures/Sky.svg goes to resources/Textures, and its task is named
        // Pictures/Textures/Sky.
        const fs::path target = project.output / "resources" / file.lexically_relative(art / "Pictures").parent_path();
        tasks.push_back({file.lexically_relative(art).replace_extension().string(), pictureInputs,
                         [&, file, target] { return BuildPicture(file, target, definitions); }});
    }
    if (const fs::path appIcon = art / "Pictures/Textures/AppIcon.svg"; fs::exists(appIcon)) {
        tasks.push_back({"DesktopIcons", Fingerprint(common).AddFile(appIcon),
                         [&, appIcon] { return BuildDesktopIcons(project, appIcon); }});
    }
    RunStage(project, "Art", tasks);
    RequireUniqueNames(project.output / "resources/Atlases");
}

} // namespace content
