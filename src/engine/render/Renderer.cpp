#include "engine/render/Renderer.h"

#include "engine/render/Material.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

namespace engine {

namespace {

constexpr std::string_view MAIN_TEXTURE = "_MainTex";
/// Up to this, the shaders would not sample a halved copy anyway.
constexpr float MAX_TEXELS_PER_PIXEL = 1.8f;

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

void SetClip(const DrawList& list, const Rect& clip) {
    const Vec2 scale = Vec2(list.pixelSize) / list.view.size();
    const auto toPixel = [&](Vec2 point) {
        return Vec2i(glm::round((glm::clamp(point, list.view.min, list.view.max) - list.view.min) * scale));
    };
    const Vec2i corner = toPixel(clip.min);
    const Vec2i size = glm::max(toPixel(clip.max) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

const Texture* MainTexture(const DrawList::Batch& batch, const Material& material) {
    const auto own = material.textures().find(MAIN_TEXTURE);
    return own != material.textures().end() && own->second ? own->second.get() : batch.texture.get();
}

Vec2 TextureScale(const Material& material) {
    return {material.GetFloat("_MainTexScaleX"), material.GetFloat("_MainTexScaleY")};
}

std::span<const std::uint32_t> Indices(const DrawList& list, const DrawList::Batch& batch) {
    return std::span(list.mesh.indices).subspan(batch.firstIndex, batch.indexCount);
}

bool IsShownSmall(const DrawList& list, const DrawList::Batch& batch, Vec2 texelsPerUV) {
    const float pixelsPerUnit = static_cast<float>(list.pixelSize.x) / list.view.width();
    const auto indices = Indices(list, batch);
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const Vertex& from = list.mesh.vertices[indices[i - 1]];
        const Vertex& to = list.mesh.vertices[indices[i]];
        const bool isEdge = i % 3 != 0;
        const float pixels = glm::distance(from.position, to.position) * pixelsPerUnit;
        if (isEdge && glm::length((to.uv - from.uv) * texelsPerUV) > MAX_TEXELS_PER_PIXEL * pixels)
            return true;
    }
    return false;
}

Rect Bounds(const DrawList& list, const DrawList::Batch& batch) {
    const auto indices = Indices(list, batch);
    Rect bounds = Rect::FromSize(list.mesh.vertices[indices.front()].position, {});
    for (const std::uint32_t index : indices)
        bounds = bounds.Including(list.mesh.vertices[index].position);
    return bounds;
}

} // namespace

Renderer::Renderer(std::filesystem::path resourceFolder)
    : m_resources(std::move(resourceFolder)), m_defaultMaterial(m_resources.CreateMaterial("Default")) {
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
}

void Renderer::Draw(const DrawList& list) {
    m_uploader.FreeUnused();
    m_uploader.SetPixelsPerUnit(static_cast<float>(list.pixelSize.x) / list.view.width());
    glViewport(0, 0, list.pixelSize.x, list.pixelSize.y);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    Fill(GL_ARRAY_BUFFER, list.mesh.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.mesh.indices);
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.indexCount > 0)
            DrawBatch(list, batch);
    }
}

Bitmap Renderer::ReadPixels(Vec2i size) const {
    Bitmap upsideDown(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
    Bitmap bitmap(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&upsideDown.at(0, size.y - 1 - y), size.x, &bitmap.at(0, y));
    for (Color32& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

void Renderer::DrawBatch(const DrawList& list, const DrawList::Batch& batch) {
    const Material& material = batch.material ? *batch.material : *m_defaultMaterial;
    const Texture* texture = MainTexture(batch, material);
    const Shader& shader = GetShader(material.shader(), texture != nullptr);
    shader.Use();
    SetRect(shader.Locate("view"), list.view);
    if (const int frame = shader.Locate("frame"); frame >= 0) {
        const bool isPicture = texture && texture->content() == Texture::Content::PICTURE;
        SetRect(frame, isPicture ? Rect() : Bounds(list, batch));
    }
    ApplyParameters(shader, material);
    if (texture) {
        const Vec2 texels = Vec2(texture->size()) * (m_uploader.KeepsAtHalfSize(*texture) ? 0.5f : 1.0f);
        m_uploader.Bind(*texture, 0, IsShownSmall(list, batch, texels * TextureScale(material)));
    }

    SetBlend(material.blend());
    SetClip(list, batch.clip);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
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
        if (name == MAIN_TEXTURE)
            continue;
        m_uploader.Bind(texture ? *texture : m_white, ++unit, /*shownSmall=*/true);
        glUniform1i(shader.Locate(name), unit);
    }
}

} // namespace engine
