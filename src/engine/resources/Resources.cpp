/*
 * Turns names into files below one folder, and those into textures, sprites and materials. A path
 * has to pass StaysInside before it is joined to the folder. Textures are cached weakly and
 * materials as originals to copy from, while the sprites are read from the atlases at the first
 * lookup and then kept, which also keeps their atlas textures alive.
 */
#include "engine/resources/Resources.h"

#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/Material.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

namespace fs = std::filesystem;

// The check is on the text of the path: any ".." part is refused, even in "a/../b", while a name
// such as "a..b" passes.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

/// A WebP file has its size in its first bytes, and an atlas has megabytes after them.
Vec2i ReadPictureSize(const fs::path& file) {
    std::array<char, 64> start{};
    // A file shorter than 64 bytes makes this read fail, and is then read whole below.
    if (file.extension() == ".webp" && std::ifstream(file, std::ios::binary).read(start.data(), start.size()))
        return ReadImageSize({start.data(), start.size()});
    return ReadImageSize(ReadFile(file));
}

/// Whether a shader's source uses the place of a fragment within the batch's bounds, which the vertex stage passes on
/// as "place".
bool ReadsPlace(std::string_view source) {
    const auto isWordCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    constexpr std::string_view WORD = "place";
    for (std::size_t at = source.find(WORD); at != std::string_view::npos; at = source.find(WORD, at + 1)) {
        const std::size_t end = at + WORD.size();
        // A match has to be a whole word: "v.place" counts, while "placement" and "replaced" do
        // not.
        if ((at == 0 || !isWordCharacter(source[at - 1])) && (end == source.size() || !isWordCharacter(source[end])))
            return true;
    }
    return false;
}

Sprite ReadSprite(std::string name, const Json& entry, const std::shared_ptr<Texture>& atlas) {
    const auto pixels = entry.at("rect").get<std::array<float, 4>>();
    const auto size = entry.at("size").get<std::array<float, 2>>();
    const auto border = entry.value("border", std::array<float, 4>{});
    const Vec2 atlasSize(atlas->size());
    // From the top left corner of the atlas to texture coordinates, which start at its bottom left.
    const auto toUV = [&](float left, float top, float width, float height) {
        // In an atlas of 512 by 256, a rect of 64 by 32 in the top left corner has its bottom at
        // (256 - 0 - 32) / 256 = 0.875 and a height of 0.125, so it ends at 1.
        return Rect::FromSize(Vec2(left, atlasSize.y - top - height) / atlasSize, Vec2(width, height) / atlasSize);
    };
    Rect opaque;
    if (entry.contains("opaque")) {
        // Filtering a halved copy, at its second mip level, reaches this far into what is not opaque.
        constexpr float REACH = 8;
        const auto part = entry.at("opaque").get<std::array<float, 4>>();
        // The opaque part is given relative to the sprite's rect and loses 8 texels on each side:
        // 100 by 50 shrinks to 84 by 34, and a part narrower than 16 gets a negative width.
        opaque =
            toUV(pixels[0] + part[0] + REACH, pixels[1] + part[1] + REACH, part[2] - 2 * REACH, part[3] - 2 * REACH);
    }
    return {.name = std::move(name),
            .texture = atlas,
            .uv = toUV(pixels[0], pixels[1], pixels[2], pixels[3]),
            .size = {size[0], size[1]},
            .border = {border[0], border[1], border[2], border[3]},
            .opaque = opaque.empty() ? Rect() : opaque};
}

} // namespace

fs::path Resources::Locate(std::string_view path) const {
    if (!StaysInside(path))
        throw std::runtime_error(fmt::format("\"{}\" is not the path of a resource", path));
    return m_folder / path;
}

bool Resources::Exists(std::string_view path) const {
    std::error_code ignored;
    return StaysInside(path) && fs::is_regular_file(m_folder / path, ignored);
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::vector<std::string> paths;
    std::error_code missing;
    // A missing folder gives an empty list, as the iterator then starts at its end, but a path
    // that leaves the resources still throws from Locate.
    for (const auto& entry : fs::recursive_directory_iterator(Locate(folder), missing)) {
        if (entry.is_regular_file())
            paths.push_back(entry.path().lexically_relative(m_folder).string());
    }
    std::ranges::sort(paths);
    return paths;
}

std::string Resources::Read(std::string_view path) const {
    return ReadFile(Locate(path));
}

Json Resources::ReadJson(std::string_view path) const {
    const std::string text = Read(path);
    try {
        return ParseJson(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
    std::weak_ptr<Texture>& cached = m_textures[std::string(path)];
    if (auto texture = cached.lock())
        return texture;
    // The first ending that exists wins, so a ".webp" hides a ".png" of the same name.
    for (const char* ending : {".webp", ".png", ".bytes"}) {
        const std::string name = std::string(path) + ending;
        if (!Exists(name))
            continue;
        const fs::path file = Locate(name);
        // The size is read at once and the decoding left to the loader. That owns its copy of the
        // path, because it may run much later, on another thread or after this object has gone.
        auto texture = std::make_shared<Texture>(ReadPictureSize(file), [file] { return DecodeImage(ReadFile(file)); });
        cached = texture;
        return texture;
    }
    throw std::runtime_error(fmt::format("unknown picture \"{}\"", path));
}

const Sprite& Resources::GetSprite(std::string_view name) {
    if (const Sprite* sprite = FindSprite(name))
        return *sprite;
    throw std::runtime_error(fmt::format("unknown sprite \"{}\"", name));
}

const Sprite* Resources::FindSprite(std::string_view name) {
    if (!std::exchange(m_atlasesLoaded, true)) {
        for (const std::string& path : List("Atlases")) {
            if (path.ends_with(".json"))
                LoadAtlas(path);
        }
    }
    // Sprites are never removed and the nodes of a map do not move, so the pointer holds as long
    // as this object does.
    const auto sprite = m_sprites.find(name);
    return sprite != m_sprites.end() ? &sprite->second : nullptr;
}

std::shared_ptr<Material> Resources::CreateMaterial(std::string_view name) {
    auto& original = m_materials[std::string(name)];
    if (!original) {
        const Json description = ReadJson(fmt::format("Materials/{}.json", name));
        const std::string shader = Read(fmt::format("Shaders/{}.glsl", description.at("shader").get<std::string>()));
        original = std::make_shared<Material>(description, ReadsPlace(shader));
    }
    return std::make_shared<Material>(*original);
}

void Resources::LoadAtlas(const std::string& path) {
    // "Atlases/Main.json" asks for the picture "Atlases/Main", whichever ending that has.
    const auto texture = LoadTexture(fs::path(path).replace_extension().string());
    texture->SetContent(Texture::Content::SPRITES);
    const Json atlas = ReadJson(path);
    for (const auto& [name, entry] : atlas.at("sprites").items()) {
        // emplace leaves an existing sprite in place and returns false for the duplicate.
        if (!m_sprites.emplace(name, ReadSprite(name, entry, texture)).second)
            throw std::runtime_error(fmt::format("{}: another atlas also has a sprite \"{}\"", path, name));
    }
}

} // namespace engine
