#include "engine/render/Renderer.h"

#include "engine/render/Material.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

namespace engine {

namespace {

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL takes offsets so.
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

template <typename T>
void Fill(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void SetRect(int uniform, const Rect& rect) {
    glUniform4f(uniform, rect.min.x, rect.min.y, rect.width(), rect.height());
}

void SetBlend(Material::Blend blend) {
    if (blend == Material::Blend::OPAQUE) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, blend == Material::Blend::ADDITIVE ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

/// The pixels whose centres lie within a rectangle of the world, as the scissor takes them.
Vec2i ToPixel(const DrawList& list, Vec2 point) {
    const Vec2 scale = Vec2(list.pixelSize) / list.view.size();
    return Vec2i(glm::round((glm::clamp(point, list.view.min, list.view.max) - list.view.min) * scale));
}

} // namespace

Renderer::Renderer(std::filesystem::path resourceFolder, Keeping keeping)
    : m_resources(std::move(resourceFolder)), m_defaultMaterial(m_resources.CreateMaterial("Default")),
      m_keeping(keeping) {
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(target, buffer);
    }
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    if (m_keeping == Keeping::OWN_FRAMEBUFFER) {
        glGenFramebuffers(1, &m_framebuffer);
        glGenRenderbuffers(1, &m_pixels);
    }
}

Renderer::~Renderer() {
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
    if (m_keeping == Keeping::OWN_FRAMEBUFFER)
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_size.x, m_size.y);

    Fill(GL_ARRAY_BUFFER, list.mesh.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.mesh.indices);
    glEnable(GL_SCISSOR_TEST);
    m_drawnCount = 0;
    if (m_shown == 0 || list.basis != m_shown || list.IsDamagedWhole()) {
        DrawRegion(list, {{0, 0}, m_size}, nullptr);
    } else {
        // A pixel's margin, for what rounding may lose.
        const float pixel = list.view.width() / static_cast<float>(m_size.x);
        for (const Rect& part : list.damage.parts()) {
            const Area region{glm::max(ToPixel(list, part.min) - 1, 0), glm::min(ToPixel(list, part.max) + 1, m_size)};
            const Rect margined = part.Expanded(2 * pixel);
            DrawRegion(list, region, &margined);
        }
    }
    m_shown = list.serial;
}

void Renderer::DrawRegion(const DrawList& list, const Area& region, const Rect* bounds) {
    glScissor(region.min.x, region.min.y, region.max.x - region.min.x, region.max.y - region.min.y);
    glClear(GL_COLOR_BUFFER_BIT);
    // The items of each batch follow each other, as the batches do.
    std::size_t end = 0;
    for (std::uint32_t index = 0; index < list.batches.size(); ++index) {
        const std::size_t first = end;
        while (end < list.items.size() && list.items[end].batch == index)
            ++end;
        const DrawList::Batch& batch = list.batches[index];
        if (batch.indexCount > 0 && (!bounds || batch.bounds.Overlaps(*bounds)))
            DrawBatch(list, batch, std::span(list.items).subspan(first, end - first), region);
    }
    m_drawn[m_drawnCount++] = region;
}

void Renderer::Present() const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

void Renderer::Resize(Vec2i size) {
    m_size = size;
    m_shown = 0;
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
    if (const int frame = shader.Locate("frame"); frame >= 0) {
        const bool isPicture = texture && texture->content() == Texture::Content::PICTURE;
        SetRect(frame, isPicture ? Rect() : batch.bounds);
    }
    ApplyParameters(shader, material);
    SetBlend(material.blend());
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
        std::size_t end = first + 1;
        while (end < items.size() && items[end].shownSmall == items[first].shownSmall)
            ++end;
        m_uploader.Bind(*texture, 0, items[first].shownSmall);
        const DrawList::Item& last = items[end - 1];
        draw(items[first].firstIndex, last.firstIndex + last.indexCount - items[first].firstIndex);
        first = end;
    }
}

const Shader& Renderer::GetShader(std::string_view name, bool textured) {
    auto& shaders = m_shaders[textured];
    const auto found = shaders.find(name);
    if (found != shaders.end())
        return found->second;
    return shaders.try_emplace(std::string(name), m_resources, name, textured).first->second;
}

void Renderer::ApplyParameters(const Shader& shader, const Material& material) {
    for (const auto& [name, value] : material.floats())
        glUniform1f(shader.Locate(name), value);
    int unit = 0;
    for (const auto& [name, texture] : material.textures()) {
        if (name == Material::MAIN_TEXTURE)
            continue;
        m_uploader.Bind(texture ? *texture : m_white, ++unit, /*shownSmall=*/true);
        glUniform1i(shader.Locate(name), unit);
    }
}

} // namespace engine
