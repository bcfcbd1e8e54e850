#pragma once

#include "engine/core/Json.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;

/// The files packed with the application, by their paths below the resources folder.
/// Whatever is missing or unreadable throws an error that names it.
class Resources {
public:
    explicit Resources(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    const std::filesystem::path& folder() const { return m_folder; }
    /// Throws for a path that would leave the folder.
    std::filesystem::path Locate(std::string_view path) const;
    bool Exists(std::string_view path) const;
    /// The paths of all files in and below a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    std::string Read(std::string_view path) const;
    Json ReadJson(std::string_view path) const;

    /// A picture, by its path without the ending ".webp", ".png" or ".bytes". It is shared while anyone holds it, and
    /// decoded when it is first drawn.
    std::shared_ptr<Texture> LoadTexture(std::string_view path);
    /// A sprite of any atlas in "Atlases/", by its name.
    const Sprite& GetSprite(std::string_view name);
    const Sprite* FindSprite(std::string_view name);
    /// A new material from "Materials/<name>.json".
    std::shared_ptr<Material> CreateMaterial(std::string_view name);

private:
    void LoadAtlas(const std::string& path);

    std::filesystem::path m_folder;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> m_textures;
    std::map<std::string, Sprite, std::less<>> m_sprites;
    std::map<std::string, std::shared_ptr<const Material>, std::less<>> m_materials;
    bool m_atlasesLoaded = false;
};

} // namespace engine
