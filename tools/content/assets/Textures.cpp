/*
 * Encodes bitmaps as lossless WebP and writes them out. WriteAtlas packs its sprites first and
 * puts the JSON description next to the texture, under the same base name.
 */
#include "content/assets/Textures.h"

#include "engine/io/ImageCodec.h"

namespace content {

using namespace engine;
namespace fs = std::filesystem;

fs::path WriteTexture(fs::path file, const Bitmap& bitmap) {
    // Appends rather than replaces, so a name with a dot in it stays whole.
    WriteFile(file += ".webp", EncodeWebpLossless(bitmap));
    return file;
}

Paths WriteAtlas(const Project& project, const std::string& name, std::vector<SpriteImage> sprites) {
    const Atlas atlas = PackAtlas(std::move(sprites));
    const fs::path target = project.output / "resources/Atlases" / name;
    const fs::path description = target.string() + ".json";
    WriteFile(description, WriteJson(atlas.description));
    return {WriteTexture(target, atlas.bitmap), description};
}

} // namespace content
