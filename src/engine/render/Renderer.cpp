/*
 * Brings a kept frame up to each draw list with OpenGL ES 3, redrawing only the damage where the
 * list's basis is the frame on show. `Draw` picks the target, uploads the mesh and calls
 * `DrawRegion` for the whole frame or each damaged part; that goes through `DrawBatches` to
 * `DrawBatch`. With a fan, `Compose` fills two layers and `DrawFan` draws from them into the
 * target. The steps share GL state: the mesh's vertex array and buffer stay bound between them,
 * and `m_target` is bound again after drawing in the layers.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <span>

namespace engine {

namespace {

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL takes offsets so.
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Only the colour comes as bytes, which are normalized: 255 reaches the shader as 1.0. The
    // call also records the buffer now bound to `GL_ARRAY_BUFFER`, so that must be bound first.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

template <typename T>
void Fill(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void SetRect(int uniform, const Rect& rect) {
    glUniform4f(uniform, rect.min.x, rect.min.y, rect.width(), rect.height());
}

// Colours are taken as already multiplied by their alpha, hence `GL_ONE` for the source. Over a
// layer cleared to alpha 0, alpha blending also adds up the cover: two sources of 0.5 leave 0.5,
// then 0.5 + 0.5 * 0.5 = 0.75, so a quarter of what lies beneath shows through. Additive light
// covers nothing, so above a fan it keeps the alpha.
void SetBlend(Material::Blend blend, bool drawingAbove) {
    if (blend == Material::Blend::OPAQUE) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (blend == Material::Blend::ADDITIVE && drawingAbove)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, blend == Material::Blend::ADDITIVE ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

/// The pixels whose centres lie within a rectangle of the world, as the scissor takes them.
Vec2i ToPixel(const DrawList& list, Vec2 point) {
    const Vec2 scale = Vec2(list.pixelSize) / list.view.size();
    // With 10 pixels to a unit and a view from 0, 2.54 gives 25: as a minimum it takes in pixel
    // 25, whose centre is at 25.5, and as an exclusive maximum it leaves it out. So rectangles
    // that share an edge share no pixel.
    return Vec2i(glm::round((glm::clamp(point, list.view.min, list.view.max) - list.view.min) * scale));
}

// Areas that do not meet come out inverted, 0 to 10 with 20 to 30 as 20 to 10, which `IsEmpty`
// detects.
Renderer::Area Intersection(const Renderer::Area& a, const Renderer::Area& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool IsEmpty(const Renderer::Area& area) {
    return area.max.x <= area.min.x || area.max.y <= area.min.y;
}

/// The world rectangle of the pixels.
Rect WorldOf(const DrawList& list, const Renderer::Area& area) {
    const Vec2 unitsPerPixel = list.view.size() / Vec2(list.pixelSize);
    return {list.view.min + Vec2(area.min) * unitsPerPixel, list.view.min + Vec2(area.max) * unitsPerPixel};
}

void SetScissor(const Renderer::Area& area) {
    // `glScissor` rejects negative sizes and would keep the old rectangle.
    const Vec2i size = glm::max(area.max - area.min, 0);
    glScissor(area.min.x, area.min.y, size.x, size.y);
}

} // namespace

Renderer::Renderer(std::filesystem::path resourceFolder, Keeping keeping)
    : m_resources(std::move(resourceFolder)), m_defaultMaterial(m_resources.CreateMaterial("Default")),
      m_keeping(keeping) {
    glGenVertexArrays(1, &m_vertexArray);
    glBindVertexArray(m_vertexArray);
    // The vertex array stores the index buffer's binding but not that of `GL_ARRAY_BUFFER`, so the
    // vertex buffer's name is kept to bind it again.
    for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(target, buffer);
        if (target == GL_ARRAY_BUFFER)
            m_vertices = buffer;
    }
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // A fan's triangles are plain points of the world.
    glGenVertexArrays(1, &m_fanVertexArray);
    glBindVertexArray(m_fanVertexArray);
    glGenBuffers(1, &m_fanVertices);
    glBindBuffer(GL_ARRAY_BUFFER, m_fanVertices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
    // `Draw` uploads to whatever is bound, so the mesh's array and buffer are left bound here.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    if (m_keeping == Keeping::OWN_FRAMEBUFFER) {
        glGenFramebuffers(1, &m_framebuffer);
        glGenRenderbuffers(1, &m_pixels);
    }
}

Renderer::~Renderer() {
    FreeLayers();
    glDeleteBuffers(1, &m_fanVertices);
    glDeleteVertexArrays(1, &m_fanVertexArray);
    if (m_keeping == Keeping::OWN_FRAMEBUFFER) {
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_pixels);
    }
}

void Renderer::Draw(const DrawList& list) {
    m_uploader.FreeUnused();
    m_uploader.SetPixelsPerUnit(static_cast<float>(list.pixelSize.x) / list.view.width());
    if (m_size != list.pixelSize)
        Resize(list.pixelSize);
    if (m_keeping == Keeping::OWN_FRAMEBUFFER) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        m_target = m_framebuffer;
    } else {
        // Asked for each frame, since the caller may bind another; `Compose` needs it to return
        // from the layers.
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        m_target = static_cast<unsigned>(bound);
    }
    glViewport(0, 0, m_size.x, m_size.y);

    const std::optional<Fan> fan = FindFan(list);
    // Comes after the target is known, since `MakeLayers` binds it again, and before the test of
    // `m_shown`, which new layers set to 0 so that the whole list is drawn and fills them.
    if (fan)
        MakeLayers();
    else
        FreeLayers();
    Fill(GL_ARRAY_BUFFER, list.mesh.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.mesh.indices);
    glEnable(GL_SCISSOR_TEST);
    m_drawnCount = 0;
    // The damage is relative to the basis, so on any other frame it would leave old pixels
    // elsewhere. Zero is tested on its own so that a basis of 0 cannot match a forgotten frame.
    if (m_shown == 0 || list.basis != m_shown || list.IsDamagedWhole()) {
        DrawRegion(list, {{0, 0}, m_size}, nullptr, fan ? &*fan : nullptr);
    } else {
        // A pixel's margin, for what rounding may lose.
        const float pixel = list.view.width() / static_cast<float>(m_size.x);
        for (const Rect& part : list.damage.parts()) {
            const Area region{glm::max(ToPixel(list, part.min) - 1, 0), glm::min(ToPixel(list, part.max) + 1, m_size)};
            // Rounding and the added pixel carry the region up to 1.5 pixels past the part;
            // batches that reach only there must be drawn too, as the region is cleared.
            const Rect margined = part.Expanded(2 * pixel);
            DrawRegion(list, region, &margined, fan ? &*fan : nullptr);
        }
        // A turn alone changes neither layer, so the fan is drawn from them over the swept
        // triangles only. The damaged parts come first, because their `Compose` brings the layers
        // up to this list.
        if (fan && !list.swept.empty()) {
            const Area swept{ToPixel(list, list.sweptBounds.min) - 1, ToPixel(list, list.sweptBounds.max) + 1};
            const Area area = Intersection(swept, {ToPixel(list, fan->region.min), ToPixel(list, fan->region.max)});
            if (!IsEmpty(area)) {
                DrawFan(list, *fan, list.swept, area);
                m_drawn[m_drawnCount++] = area;
            }
        }
    }
    glClearColor(0, 0, 0, 1);
    m_shown = list.serial;
}

// With a fan, draws the batches below and above it, then lets `Compose` replace the fan's own
// region. The second `DrawBatches` gets no clear colour, which would wipe what the first one drew.
void Renderer::DrawRegion(const DrawList& list, const Area& region, const Rect* bounds, const Fan* fan) {
    // The fan is drawn from the layers instead, and its sprite may draw beyond the fan's region as it turns.
    if (fan) {
        DrawBatches(list, region, bounds, 0, fan->batch, Color(0, 0, 0, 1));
        DrawBatches(list, region, bounds, fan->batch + 1, list.batches.size(), std::nullopt);
        Compose(list, *fan, region);
    } else {
        DrawBatches(list, region, bounds, 0, list.batches.size(), Color(0, 0, 0, 1));
    }
    m_drawn[m_drawnCount++] = region;
}

void Renderer::DrawBatches(const DrawList& list, const Area& region, const Rect* bounds, std::size_t first,
                           std::size_t end, std::optional<Color> clear) {
    // `glClear` obeys the scissor. It is set anew for each call because `DrawBatch` narrows it.
    SetScissor(region);
    if (clear) {
        glClearColor(clear->r, clear->g, clear->b, clear->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The items of each batch follow each other, as the batches do.
    std::size_t itemEnd = 0;
    // Starts at 0 even when `first` is greater, because a batch's items are found only by walking
    // past those before them: with items of batches 0, 0, 1, 2 and `first` at 1, two items are
    // passed and batch 1 gets the third.
    for (std::size_t index = 0; index < end; ++index) {
        const std::size_t firstItem = itemEnd;
        while (itemEnd < list.items.size() && list.items[itemEnd].batch == index)
            ++itemEnd;
        if (index < first)
            continue;
        const DrawList::Batch& batch = list.batches[index];
        if (batch.indexCount > 0 && (!bounds || batch.bounds.Overlaps(*bounds)))
            DrawBatch(list, batch, std::span(list.items).subspan(firstItem, itemEnd - firstItem), region);
    }
}

void Renderer::Compose(const DrawList& list, const Fan& fan, const Area& area) {
    const Area within = Intersection(area, {ToPixel(list, fan.region.min), ToPixel(list, fan.region.max)});
    if (IsEmpty(within))
        return;
    const float pixel = list.view.width() / static_cast<float>(m_size.x);
    const Rect bounds = WorldOf(list, within).Expanded(2 * pixel);
    // Beneath, all that a full frame would hold before the fan; above, what the rest adds to it and lets through.
    glBindFramebuffer(GL_FRAMEBUFFER, m_layerFramebuffers[BENEATH]);
    DrawBatches(list, within, &bounds, 0, fan.batch, Color(0, 0, 0, 1));
    glBindFramebuffer(GL_FRAMEBUFFER, m_layerFramebuffers[ABOVE]);
    // Tells `SetBlend` to keep alpha as the record of cover, which the clear below starts at 0.
    m_drawingAbove = true;
    DrawBatches(list, within, &bounds, fan.batch + 1, list.batches.size(), Color(0, 0, 0, 0));
    m_drawingAbove = false;
    // `DrawFan` samples the layers, so neither may still be the framebuffer it draws to.
    glBindFramebuffer(GL_FRAMEBUFFER, m_target);

    const Rect world = WorldOf(list, within);
    const Vec2 corners[] = {world.min, {world.max.x, world.min.y}, world.max, {world.min.x, world.max.y}};
    const Vec2 triangles[] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    DrawFan(list, fan, triangles, within);
}

void Renderer::DrawFan(const DrawList& list, const Fan& fan, std::span<const Vec2> triangles, const Area& area) {
    if (!m_fanShader)
        m_fanShader.emplace(m_resources, "Fan");
    const Shader& shader = *m_fanShader;
    shader.Use();
    SetRect(shader.Locate("view"), list.view);
    glUniform2f(shader.Locate("centre"), fan.centre.x, fan.centre.y);
    glUniform1f(shader.Locate("radius"), fan.radius);
    // Multiplying angles by the number of rays folds all rays onto one: 8 rays stand 45 degrees
    // apart, and 8 * 45 is a full turn. For a width of 20 degrees, the ray's edge at 10 degrees
    // folds to 80, so `edge` is cos 80 = 0.17, and `slope`, 8 * sin 80 = 7.9, is how fast that
    // cosine falls there per radian of direction.
    const float rays = static_cast<float>(fan.rays);
    glUniform1i(shader.Locate("rays"), fan.rays);
    glUniform2f(shader.Locate("turn"), std::cos(rays * fan.angle), std::sin(rays * fan.angle));
    glUniform1f(shader.Locate("edge"), std::cos(rays * fan.width / 2));
    glUniform1f(shader.Locate("slope"), rays * std::sin(rays * fan.width / 2));
    const Color tint(fan.color);
    glUniform4f(shader.Locate("tint"), tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a);
    for (const Layer layer : {BENEATH, ABOVE}) {
        glActiveTexture(GL_TEXTURE0 + layer);
        glBindTexture(GL_TEXTURE_2D, m_layers[layer]);
    }
    glUniform1i(shader.Locate("beneath"), BENEATH);
    glUniform1i(shader.Locate("above"), ABOVE);

    // The result replaces the pixels, so where triangles overlap, filling one twice changes
    // nothing.
    glDisable(GL_BLEND);
    SetScissor(area);
    glBindVertexArray(m_fanVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_fanVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    // Put back for the next upload and batch; binding the vertex array alone would not restore
    // `GL_ARRAY_BUFFER`.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
}

void Renderer::MakeLayers() {
    if (m_layers[BENEATH] != 0)
        return;
    glGenTextures(2, m_layers.data());
    glGenFramebuffers(2, m_layerFramebuffers.data());
    for (const Layer layer : {BENEATH, ABOVE}) {
        glBindTexture(GL_TEXTURE_2D, m_layers[layer]);
        // This storage cannot change its size, so `Resize` frees the layers and the next list with
        // a fan makes new ones.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, m_size.x, m_size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, m_layerFramebuffers[layer]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_layers[layer], 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_target);
    // What they held is unknown.
    m_shown = 0;
}

// Leaves `m_shown` alone, since the kept frame is whole without the layers. The names return to 0,
// so a second call does nothing.
void Renderer::FreeLayers() {
    if (m_layers[BENEATH] == 0)
        return;
    glDeleteFramebuffers(2, m_layerFramebuffers.data());
    glDeleteTextures(2, m_layers.data());
    m_layers = {};
    m_layerFramebuffers = {};
}

void Renderer::Present() const {
    // The scissor would cut the blit to the last rectangle drawn; `Draw` enables it again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

void Renderer::Resize(Vec2i size) {
    m_size = size;
    m_shown = 0;
    FreeLayers();
    if (m_keeping == Keeping::BOUND_FRAMEBUFFER)
        return;
    glBindRenderbuffer(GL_RENDERBUFFER, m_pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_pixels);
}

Bitmap Renderer::ReadPixels() const {
    const Vec2i size = m_size;
    if (m_keeping == Keeping::OWN_FRAMEBUFFER)
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // GL gives the bottom row first: of 3 rows, the bitmap's row 0 is read from row 2.
    Bitmap upsideDown(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
    Bitmap bitmap(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&upsideDown.at(0, size.y - 1 - y), size.x, &bitmap.at(0, y));
    for (Color32& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

void Renderer::DrawBatch(const DrawList& list, const DrawList::Batch& batch, std::span<const DrawList::Item> items,
                         const Area& region) {
    const Material& material = batch.material ? *batch.material : *m_defaultMaterial;
    const Texture* texture = MainTexture(batch);
    const Shader& shader = GetShader(material.shader(), texture != nullptr);
    shader.Use();
    SetRect(shader.Locate("view"), list.view);
    // Shaders without this uniform give -1 and skip it.
    if (const int frame = shader.Locate("frame"); frame >= 0) {
        const bool isPicture = texture && texture->content() == Texture::Content::PICTURE;
        SetRect(frame, isPicture ? Rect() : batch.bounds);
    }
    ApplyParameters(shader, material);
    SetBlend(material.blend(), m_drawingAbove);
    // The batch's clip within the region: 10 to 50 within 30 to 80 leaves 30 to 50. Where they do
    // not meet, `drawIn` draws nothing.
    const Vec2i min = glm::max(ToPixel(list, batch.clip.min), region.min);
    const Vec2i max = glm::min(ToPixel(list, batch.clip.max), region.max);
    const auto drawIn = [&](Vec2i from, Vec2i to, std::uint32_t firstIndex, std::uint32_t indexCount) {
        const Vec2i size = glm::max(to - from, 0);
        if (size.x == 0 || size.y == 0)
            return;
        glScissor(from.x, from.y, size.x, size.y);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       BufferOffset(firstIndex * sizeof(std::uint32_t)));
    };
    const auto draw = [&](std::uint32_t firstIndex, std::uint32_t indexCount) {
        if (batch.cutCount == 0)
            return drawIn(min, max, firstIndex, indexCount);
        // Cuts that meet share their edge, so that no pixel is blended twice.
        for (const Rect& cut : std::span(list.cuts).subspan(batch.firstCut, batch.cutCount)) {
            if (!cut.empty())
                drawIn(glm::max(ToPixel(list, cut.min), min), glm::min(ToPixel(list, cut.max), max), firstIndex,
                       indexCount);
        }
    };
    if (!texture)
        return draw(batch.firstIndex, batch.indexCount);
    if (!batch.shownSmall) {
        m_uploader.Bind(*texture, 0, false);
        return draw(batch.firstIndex, batch.indexCount);
    }
    // Only the items shown small sample the halved copies, which take a software renderer longer; the others would
    // take the full copy from them anyway.
    for (std::size_t first = 0; first < items.size();) {
        // Neighbours that agree share one call: small, small, full, small makes three runs, in the
        // items' order, so later ones still lie on top. A run from index 12 whose last item starts
        // at 24 with 6 indices takes 24 + 6 - 12 = 18.
        std::size_t end = first + 1;
        while (end < items.size() && items[end].shownSmall == items[first].shownSmall)
            ++end;
        m_uploader.Bind(*texture, 0, items[first].shownSmall);
        const DrawList::Item& last = items[end - 1];
        draw(items[first].firstIndex, last.firstIndex + last.indexCount - items[first].firstIndex);
        first = end;
    }
}

// Compiles a name on its first use, separately with and without a texture. A `std::map` moves no
// entry when it grows, so references returned earlier stay valid.
const Shader& Renderer::GetShader(std::string_view name, bool textured) {
    auto& shaders = m_shaders[textured];
    const auto found = shaders.find(name);
    if (found != shaders.end())
        return found->second;
    return shaders.try_emplace(std::string(name), m_resources, name, textured).first->second;
}

// The shader must be in use already, as `glUniform` writes to the current program. Floats it does
// not use are located at -1, which GL ignores.
void Renderer::ApplyParameters(const Shader& shader, const Material& material) {
    for (const auto& [name, value] : material.floats())
        glUniform1f(shader.Locate(name), value);
    int unit = 0;
    for (const auto& [name, texture] : material.textures()) {
        if (name == Material::MAIN_TEXTURE)
            continue;
        // Unit 0 is left to the main texture; the others take 1, 2 and so on in the order of their
        // names. White stands in for a texture not yet set, as multiplying by it changes nothing.
        m_uploader.Bind(texture ? *texture : m_white, ++unit, /*shownSmall=*/true);
        glUniform1i(shader.Locate(name), unit);
    }
}

} // namespace engine
