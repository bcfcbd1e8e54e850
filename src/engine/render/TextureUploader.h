#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

/// Keeps the graphics context's copies of textures up to date, and frees them after their textures have gone.
class TextureUploader {
public:
    void SetPixelsPerUnit(float pixelsPerUnit) { m_pixelsPerUnit = pixelsPerUnit; }
    /// A small window would never show an atlas's full detail, so it is spared three quarters of the memory.
    static bool KeepsAtHalfSize(const Texture& texture, float pixelsPerUnit);

    /// Binds a texture to a texture unit, uploading what is new of it. One that cannot be read draws nothing.
    /// Its halved copies are used only when it is shown small, since they nearly double a software renderer's work.
    void Bind(const Texture& texture, int unit, bool shownSmall);
    void FreeUnused();

private:
    using Names = std::vector<unsigned>;
    struct Copy;

    void ForgetOldestThumbnail();

    /// A texture may end at any time, even after the context, so it only leaves its copy's name here.
    std::shared_ptr<Names> m_unused = std::make_shared<Names>();
    /// The copies of small pictures. Long lists scroll through many, and each is quick to upload again.
    std::vector<std::weak_ptr<Copy>> m_thumbnails;
    std::uint64_t m_frame = 0;
    float m_pixelsPerUnit = 1;
};

} // namespace engine
