#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureUploader.h"
#include "engine/resources/Resources.h"

#include <array>
#include <optional>
#include <span>

namespace engine {

/// Draws draw lists with OpenGL ES 3. Its context must be current whenever it is used, and frees what it made.
/// A material's "_MainTex", when set, replaces the graphic's texture; its other parameters go to the shader's
/// uniforms of the same names.
/// It keeps the last frame, and draws again only the damage of a list that was compared with the frame it keeps.
/// Where the list has a fan of rays, it keeps what lies beneath the fan and what lies above it in two layers of the
/// frame's size, and draws the fan's region from them, so that a turn of the fan draws no more than what it swept.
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
    enum Layer { BENEATH, ABOVE };

    void Resize(Vec2i size);
    /// Clears the region and draws there the batches that lie within the bounds, or all without them, and the fan, if
    /// there is one, from its layers.
    void DrawRegion(const DrawList& list, const Area& region, const Rect* bounds, const Fan* fan);
    /// The same for the batches from `first` up to `end`, over a clear colour or over what is there.
    void DrawBatches(const DrawList& list, const Area& region, const Rect* bounds, std::size_t first, std::size_t end,
                     std::optional<Color> clear);
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, std::span<const DrawList::Item> items,
                   const Area& region);
    /// Brings the layers up to the list within the area, and draws the fan there from them.
    void Compose(const DrawList& list, const Fan& fan, const Area& area);
    /// Draws the fan from the layers over the triangles of the world, within the area.
    void DrawFan(const DrawList& list, const Fan& fan, std::span<const Vec2> triangles, const Area& area);
    void MakeLayers();
    void FreeLayers();
    const Shader& GetShader(std::string_view name, bool textured);
    void ApplyParameters(const Shader& shader, const Material& material);

    Resources m_resources;
    std::shared_ptr<const Material> m_defaultMaterial;
    /// Without a texture and with one.
    std::array<std::map<std::string, Shader, std::less<>>, 2> m_shaders;
    TextureUploader m_uploader;
    Texture m_white{Bitmap(1, 1, WHITE)};
    Keeping m_keeping;
    unsigned m_vertexArray = 0;
    unsigned m_vertices = 0;
    unsigned m_framebuffer = 0;
    /// Where the frame is kept while it is drawn.
    unsigned m_target = 0;
    std::array<unsigned, 2> m_layers{};
    std::array<unsigned, 2> m_layerFramebuffers{};
    /// While the layer above a fan is drawn, additive blending leaves its alpha alone: that holds how much of what
    /// lies below shows through.
    bool m_drawingAbove = false;
    std::optional<Shader> m_fanShader;
    unsigned m_fanVertexArray = 0;
    unsigned m_fanVertices = 0;
    std::vector<Vec2> m_fanTriangles;
    unsigned m_pixels = 0;
    Vec2i m_size;
    /// The serial of the list that the kept frame shows, or 0.
    std::uint64_t m_shown = 0;
    /// The damage's parts, and what a fan swept.
    std::array<Area, DrawList::Damage::MAX_PARTS + 1> m_drawn{};
    std::size_t m_drawnCount = 0;
};

} // namespace engine
