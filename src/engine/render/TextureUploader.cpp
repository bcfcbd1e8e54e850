/*
 * Mirrors textures into OpenGL ES as they are drawn. Bind finds or makes the Copy that hangs on
 * the texture, uploads what its revision shows to be new, and sets filter and wrapping for this
 * use. Colours are premultiplied on the way, and smaller levels come from halving on the CPU for a
 * new copy or from glGenerateMipmap later. Names of dead copies gather in m_unused until
 * FreeUnused deletes them, which also advances the frame count that tells old thumbnails from
 * recent ones.
 */
#include "engine/render/TextureUploader.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>

#include <algorithm>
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

bool IsThumbnail(const Texture& texture) {
    constexpr int MAX_SIDE = 256;
    return texture.content() == Texture::Content::PICTURE && std::max(texture.width(), texture.height()) <= MAX_SIDE;
}

std::vector<Color32> Premultiplied(const Bitmap& bitmap, int firstRow, int endRow) {
    std::vector<Color32> pixels(bitmap.pixels.begin() + firstRow * bitmap.width,
                                bitmap.pixels.begin() + endRow * bitmap.width);
    for (Color32& pixel : pixels) {
        if (pixel.a == 255)
            continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 is 25600, and 25727 / 255 gives
        // 100.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
    return pixels;
}

/// Each pixel the mean of four, as the next mip level has it. `rowAt` gives premultiplied rows.
template <typename RowAt>
Bitmap Halved(Vec2i size, RowAt rowAt) {
    // An odd last row or column is left out, as 5 texels become 2, while a side of 1 stays 1 and
    // its single texel is counted twice.
    Bitmap half(std::max(size.x / 2, 1), std::max(size.y / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        const auto top = rowAt(2 * y);
        const auto bottom = rowAt(std::min(2 * y + 1, size.y - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, size.x - 1);
            const auto mean = [&](std::uint8_t Color32::*channel) {
                return static_cast<std::uint8_t>(
                    (top[left].*channel + top[right].*channel + bottom[left].*channel + bottom[right].*channel + 2) /
                    4);
            };
            half.at(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

/// Uploads `count` ever smaller copies, from half the bitmap's size on, as the levels from `firstLevel` on.
void UploadHalves(const Bitmap& bitmap, int firstLevel, int count) {
    Bitmap half;
    // The loop ends after a level of 1 by 1, however many were asked for: 8 by 2 gives 4 by 1, 2
    // by 1 and 1 by 1.
    for (int i = 0; i < count && half.size() != Vec2i(1); ++i) {
        // The first halving has to premultiply; later ones read the previous level, which is
        // replaced only after Halved has returned.
        half = i == 0 ? Halved(bitmap.size(), [&](int y) { return Premultiplied(bitmap, y, y + 1); })
                      : Halved(half.size(), [&](int y) { return &half.at(0, y); });
        glTexImage2D(GL_TEXTURE_2D, firstLevel + i, GL_RGBA8, half.width, half.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     half.pixels.data());
    }
}

/// In strips, so that a large picture is never in memory a third time.
void UploadRows(const Bitmap& bitmap, int first, int end) {
    constexpr int STRIP_ROWS = 16;
    for (int top = first; top < end; top += STRIP_ROWS) {
        const int rows = std::min(STRIP_ROWS, end - top);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        Premultiplied(bitmap, top, top + rows).data());
    }
}

void UploadAll(const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    UploadRows(bitmap, 0, bitmap.height);
}

/// Premultiplied white has its coverage in every channel.
void UploadCoverage(const Texture& texture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.coverage().data());
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

void UploadCoverageRows(const Texture& texture, int first, int end) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width(), end - first, GL_RED, GL_UNSIGNED_BYTE,
                    texture.coverage().data() + first * texture.width());
}

/// Halving pixels that are at hand is several times quicker than having a software renderer do it.
void UploadNew(const Bitmap& bitmap, bool atHalfSize, int halvings) {
    if (!atHalfSize)
        UploadAll(bitmap);
    // At half size the first halving becomes level 0, so at least one is needed even without mip
    // levels. Otherwise level 0 is the full picture and the halves begin at 1.
    UploadHalves(bitmap, atHalfSize ? 0 : 1, std::max(halvings, atHalfSize ? 1 : 0));
}

void Upload(const Texture& texture, bool isNew, bool atHalfSize, bool withLevels) {
    const auto [first, end] = texture.TakeEditedRows();
    if (texture.content() == Texture::Content::GLYPHS)
        return isNew ? UploadCoverage(texture) : UploadCoverageRows(texture, first, end);
    try {
        // Edited rows do not line up with the rows of a halved copy, so that one is made again in
        // full.
        if (isNew || atHalfSize)
            UploadNew(*texture.pixels(), atHalfSize, withLevels ? MipLevels(texture) : 0);
        else if (first < end)
            UploadRows(*texture.pixels(), first, end);
    } catch (const std::exception& error) {
        // Bind has already stored the revision, so a picture that fails is not tried again until
        // it is edited or gets a new copy.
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
        // The lock fails once the uploader has gone, and also after ForgetOldestThumbnail has
        // queued the name itself, so that no name is queued twice.
        if (const auto names = unused.lock())
            names->push_back(name);
    }

    std::weak_ptr<Names> unused;
    GLuint name = 0;
    // Empty at first, so that the first comparison in Bind differs even for a texture at revision
    // 0.
    std::optional<int> revision;
    std::uint64_t lastFrame = 0;
    bool atHalfSize = false;
    bool hasLevels = false;
};

bool TextureUploader::KeepsAtHalfSize(const Texture& texture, float pixelsPerUnit) {
    // An atlas has a texel for every unit of the canvas.
    constexpr float MAX_PIXELS_PER_UNIT = 0.55f;
    return texture.content() == Texture::Content::SPRITES && pixelsPerUnit <= MAX_PIXELS_PER_UNIT;
}

void TextureUploader::Bind(const Texture& texture, int unit, bool shownSmall) {
    auto* copy = static_cast<Copy*>(texture.uploaded().get());
    const bool atHalfSize = KeepsAtHalfSize(texture, m_pixelsPerUnit);
    // A copy is also replaced when it belongs to another uploader, when it was forgotten as a
    // thumbnail, which leaves its unused empty, or when the window's scale has crossed the limit
    // for half size.
    const bool isNew = !copy || copy->unused.lock() != m_unused || copy->atHalfSize != atHalfSize;
    if (isNew) {
        const auto made = std::make_shared<Copy>(m_unused);
        texture.uploaded() = made;
        copy = made.get();
        copy->atHalfSize = atHalfSize;
        if (IsThumbnail(texture)) {
            ForgetOldestThumbnail();
            m_thumbnails.push_back(made);
        }
    }
    copy->lastFrame = m_frame;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy->name);

    const bool usesLevels = shownSmall && MipLevels(texture) > 0;
    // For an atlas this is 2 in full and 1 at half size, where the first halving already serves as
    // level 0.
    const int topLevel = MipLevels(texture) - (atHalfSize ? 1 : 0);
    // Some sprite of an atlas is always shown small before long.
    const bool startsWithLevels = isNew && (usesLevels || texture.content() == Texture::Content::SPRITES);
    if (isNew)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, startsWithLevels ? topLevel : 0);
    if (std::exchange(copy->revision, texture.revision()) != texture.revision()) {
        // After an edit the smaller levels are out of date, and clearing the flag has them
        // generated again when the texture is next shown small.
        copy->hasLevels = startsWithLevels;
        Upload(texture, isNew, atHalfSize, copy->hasLevels);
    }
    if (usesLevels && !std::exchange(copy->hasLevels, true)) {
        // glGenerateMipmap fills the levels up to this limit, so it has to be raised first.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, topLevel);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void TextureUploader::ForgetOldestThumbnail() {
    constexpr std::size_t KEPT = 10;
    std::erase_if(m_thumbnails, [](const auto& copy) { return copy.expired(); });
    if (m_thumbnails.size() < KEPT)
        return;
    const auto oldest =
        std::ranges::min_element(m_thumbnails, {}, [](const auto& copy) { return copy.lock()->lastFrame; });
    const auto copy = oldest->lock();
    // Copies bound in this frame or the last one stay, so the list may grow beyond ten: in frame
    // 20, one last used in 19 is kept and one from 18 goes.
    if (copy->lastFrame + 1 >= m_frame)
        return;
    m_unused->push_back(copy->name);
    copy->unused.reset();
    m_thumbnails.erase(oldest);
}

void TextureUploader::FreeUnused() {
    ++m_frame;
    glDeleteTextures(static_cast<GLsizei>(m_unused->size()), m_unused->data());
    m_unused->clear();
}

} // namespace engine
