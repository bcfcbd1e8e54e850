#include "engine/render/TextureUploader.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>

#include <optional>

namespace engine {

namespace {

/// How often the texture is halved for being shown small.
int MipLevels(const Texture& texture) {
    switch (texture.content()) {
    case Texture::Content::PICTURE: return 5;
    case Texture::Content::SPRITES: return 2;
    case Texture::Content::GLYPHS: return 0;
    }
    return 0;
}

std::vector<Color32> Premultiplied(const Bitmap& bitmap, int firstRow, int endRow) {
    std::vector<Color32> pixels(bitmap.pixels.begin() + firstRow * bitmap.width,
                                bitmap.pixels.begin() + endRow * bitmap.width);
    for (Color32& pixel : pixels) {
        if (pixel.a == 255)
            continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
    return pixels;
}

/// Premultiplied, with each pixel the mean of four.
std::vector<Color32> Halved(const Bitmap& bitmap) {
    std::vector<Color32> pixels;
    pixels.reserve(bitmap.pixels.size() / 4);
    for (int y = 0; y + 1 < bitmap.height; y += 2) {
        const std::vector<Color32> rows = Premultiplied(bitmap, y, y + 2);
        for (int x = 0; x + 1 < bitmap.width; x += 2) {
            const Color32* top = &rows[x];
            const Color32* bottom = top + bitmap.width;
            const auto mean = [&](std::uint8_t Color32::*channel) {
                return static_cast<std::uint8_t>(
                    (top[0].*channel + top[1].*channel + bottom[0].*channel + bottom[1].*channel + 2) / 4);
            };
            pixels.push_back({mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)});
        }
    }
    return pixels;
}

void UploadHalved(const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width / 2, bitmap.height / 2, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Halved(bitmap).data());
}

void UploadAll(const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(bitmap, 0, bitmap.height).data());
}

void UploadRows(const Bitmap& bitmap, int first, int end) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, bitmap.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied(bitmap, first, end).data());
}

void Upload(const Texture& texture, bool isNew, bool atHalfSize) {
    const auto [first, end] = texture.TakeEditedRows();
    try {
        if (atHalfSize)
            UploadHalved(*texture.pixels());
        else if (isNew)
            UploadAll(*texture.pixels());
        else if (first < end)
            UploadRows(*texture.pixels(), first, end);
    } catch (const std::exception& error) {
        Log::Error("Cannot draw a picture: {}", error.what());
        UploadAll(Bitmap(1, 1));
    }
}

} // namespace

struct TextureUploader::Copy {
    explicit Copy(const std::shared_ptr<Names>& unused) : unused(unused) { glGenTextures(1, &name); }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    ~Copy() {
        if (const auto names = unused.lock())
            names->push_back(name);
    }

    std::weak_ptr<Names> unused;
    GLuint name = 0;
    std::optional<int> revision;
    bool atHalfSize = false;
    bool hasLevels = false;
};

bool TextureUploader::KeepsAtHalfSize(const Texture& texture) const {
    // An atlas has a texel for every unit of the canvas.
    constexpr float MAX_PIXELS_PER_UNIT = 0.55f;
    return texture.content() == Texture::Content::SPRITES && m_pixelsPerUnit <= MAX_PIXELS_PER_UNIT;
}

void TextureUploader::Bind(const Texture& texture, int unit, bool shownSmall) {
    auto* copy = static_cast<Copy*>(texture.uploaded().get());
    const bool atHalfSize = KeepsAtHalfSize(texture);
    const bool isNew = !copy || copy->unused.lock() != m_unused || copy->atHalfSize != atHalfSize;
    if (isNew) {
        texture.uploaded() = std::make_shared<Copy>(m_unused);
        copy = static_cast<Copy*>(texture.uploaded().get());
        copy->atHalfSize = atHalfSize;
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy->name);

    if (std::exchange(copy->revision, texture.revision()) != texture.revision()) {
        Upload(texture, isNew, atHalfSize);
        copy->hasLevels = false;
    }
    const bool usesLevels = shownSmall && MipLevels(texture) > 0;
    if (usesLevels && !std::exchange(copy->hasLevels, true)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MipLevels(texture) - (atHalfSize ? 1 : 0));
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void TextureUploader::FreeUnused() {
    glDeleteTextures(static_cast<GLsizei>(m_unused->size()), m_unused->data());
    m_unused->clear();
}

} // namespace engine
