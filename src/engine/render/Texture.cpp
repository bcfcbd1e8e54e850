/*
 * Holds a picture as a kept bitmap, as a loader that makes the pixels on request, or as a byte of
 * coverage for each texel. Edits end in MarkEdited, which widens the range of edited rows and
 * raises the revision, so that the renderer can tell that its copy is out of date and which rows
 * to send.
 */
#include "engine/render/Texture.h"

#include "engine/Runtime.h"
#include "engine/scene/Scene.h"

#include <future>

namespace engine {

Texture::Texture(Bitmap bitmap) : m_size(bitmap.size()), m_pixels(std::make_shared<Bitmap>(std::move(bitmap))) {}

Texture::Texture(Vec2i size, Loader loader) : m_size(size), m_loader(std::move(loader)) {}

std::shared_ptr<Texture> Texture::ForGlyphs(Vec2i size) {
    auto texture = std::make_shared<Texture>(size, nullptr);
    texture->m_content = Content::GLYPHS;
    texture->m_coverage.resize(static_cast<std::size_t>(size.x) * size.y);
    return texture;
}

std::shared_ptr<const Bitmap> Texture::pixels() const {
    if (m_pixels)
        return m_pixels;
    // A prefetched result can be taken once, so the exchange empties it and a later call runs the
    // loader again.
    return std::make_shared<Bitmap>(m_prefetched ? std::exchange(m_prefetched, nullptr)() : m_loader());
}

void Texture::Prefetch() {
    if (m_pixels || m_prefetched || m_uploaded)
        return;
    // std::function needs a callable that can be copied, and a future cannot be, hence the shared
    // pointer.
    const auto loading = std::make_shared<std::future<Bitmap>>(std::async(std::launch::async, m_loader));
    m_prefetched = [loading] { return loading->get(); };
}

Bitmap& Texture::Edit() {
    return EditRows(0, m_size.y);
}

Bitmap& Texture::EditRows(int first, int count) {
    if (!m_pixels)
        m_pixels = std::make_shared<Bitmap>(m_loader());
    MarkEdited(first, count);
    return *m_pixels;
}

std::uint8_t* Texture::EditCoverageRows(int first, int count) {
    MarkEdited(first, count);
    return m_coverage.data() + first * m_size.x;
}

std::uint8_t* Texture::FillCoverageRows(int first, int count) {
    MarkEdited(first, count, false);
    return m_coverage.data() + first * m_size.x;
}

void Texture::MarkEdited(int firstRow, int count, bool changesWhatWasDrawn) {
    // The range starts as (height, 0), so the first edit replaces it: at height 64, rows 10 to 14
    // give (10, 15), and then rows 30 and 31 widen it to (10, 32).
    m_editedRows = {std::min(m_editedRows.first, firstRow), std::max(m_editedRows.second, firstRow + count)};
    ++m_revision;
    if (!changesWhatWasDrawn)
        return;
    ++m_drawnRevision;
    // Then the graphics that draw with it, or with a material that holds it, draw differently; but an edit made
    // while the frame is drawn, such as a glyph that a label needs, is already in it.
    if (Runtime* running = FindRuntime(); running && !running->scene().drawing())
        running->scene().MarkChanged();
}

} // namespace engine
