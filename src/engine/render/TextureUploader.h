#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

/// Keeps the graphics context's copies of textures up to date, and frees them after their textures have gone.
class TextureUploader {
public:
    /// Binds a texture to a texture unit, uploading what is new of it. One that cannot be read draws nothing.
    /// Its halved copies are used only when it is shown small, since they nearly double a software renderer's work.
    void Bind(const Texture& texture, int unit, bool shownSmall);
    void FreeUnused();

private:
    using Names = std::vector<unsigned>;
    struct Copy;

    /// A texture may end at any time, even after the context, so it only leaves its copy's name here.
    std::shared_ptr<Names> m_unused = std::make_shared<Names>();
};

} // namespace engine
