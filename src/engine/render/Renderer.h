#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureUploader.h"
#include "engine/resources/Resources.h"

#include <array>
#include <span>

namespace engine {

/// Draws draw lists with OpenGL ES 3. Its context must be current whenever it is used, and frees what it made.
/// A material's "_MainTex", when set, replaces the graphic's texture; its other parameters go to the shader's
/// uniforms of the same names.
/// It keeps the last frame, and draws again only the damage of a list that was compared with the frame it keeps.
class Renderer {
public:
    /// Where the frame is kept: a framebuffer of the renderer's own, since a window's buffers need not keep their
    /// pixels, or the framebuffer that is bound when it draws, where that one is known to keep them.
    enum class Keeping { OWN_FRAMEBUFFER, BOUND_FRAMEBUFFER };
    /// A rectangle of the framebuffer's pixels, from the bottom left.
    struct Area {
        Vec2i min;
        Vec2i max;
    };

    explicit Renderer(std::filesystem::path resourceFolder, Keeping keeping = Keeping::OWN_FRAMEBUFFER);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Brings the kept frame up to the list.
    void Draw(const DrawList& list);
    /// Forgets the kept frame, so that the next list is drawn whole.
    void Invalidate() { m_shown = 0; }
    /// The pixels that the last `Draw` changed.
    std::span<const Area> drawnAreas() const { return std::span(m_drawn).first(m_drawnCount); }
    /// Copies a frame kept in the renderer's own framebuffer to the window's.
    void Present() const;
    /// What the kept frame holds.
    Bitmap ReadPixels() const;

private:
    void Resize(Vec2i size);
    /// Clears the region and draws there the batches that lie within the bounds, or all without them.
    void DrawRegion(const DrawList& list, const Area& region, const Rect* bounds);
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, std::span<const DrawList::Item> items,
                   const Area& region);
    const Shader& GetShader(std::string_view name, bool textured);
    void ApplyParameters(const Shader& shader, const Material& material);

    Resources m_resources;
    std::shared_ptr<const Material> m_defaultMaterial;
    /// Without a texture and with one.
    std::array<std::map<std::string, Shader, std::less<>>, 2> m_shaders;
    TextureUploader m_uploader;
    Texture m_white{Bitmap(1, 1, WHITE)};
    Keeping m_keeping;
    unsigned m_framebuffer = 0;
    unsigned m_pixels = 0;
    Vec2i m_size;
    /// The serial of the list that the kept frame shows, or 0.
    std::uint64_t m_shown = 0;
    std::array<Area, DrawList::Damage::MAX_PARTS> m_drawn{};
    std::size_t m_drawnCount = 0;
};

} // namespace engine
