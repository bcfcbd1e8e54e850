#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureUploader.h"
#include "engine/resources/Resources.h"

#include <array>

namespace engine {

/// Draws draw lists with OpenGL ES 3. Its context must be current whenever it is used, and frees what it made.
/// A material's "_MainTex", when set, replaces the graphic's texture; its other parameters go to the shader's
/// uniforms of the same names.
class Renderer {
public:
    explicit Renderer(std::filesystem::path resourceFolder);

    /// Fills the current framebuffer, which has the list's size in pixels.
    void Draw(const DrawList& list);
    /// What the framebuffer holds.
    Bitmap ReadPixels(Vec2i size) const;

private:
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch);
    const Shader& GetShader(std::string_view name, bool textured);
    void ApplyParameters(const Shader& shader, const Material& material);

    Resources m_resources;
    std::shared_ptr<const Material> m_defaultMaterial;
    /// Without a texture and with one.
    std::array<std::map<std::string, Shader, std::less<>>, 2> m_shaders;
    TextureUploader m_uploader;
    Texture m_white{Bitmap(1, 1, WHITE)};
};

} // namespace engine
