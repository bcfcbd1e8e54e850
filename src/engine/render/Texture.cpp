#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(Bitmap bitmap) : m_size(bitmap.size()), m_pixels(std::make_shared<Bitmap>(std::move(bitmap))) {}

Texture::Texture(Vec2i size, Loader loader) : m_size(size), m_loader(std::move(loader)) {}

std::shared_ptr<const Bitmap> Texture::pixels() const {
    return m_pixels ? m_pixels : std::make_shared<Bitmap>(m_loader());
}

Bitmap& Texture::Edit() {
    return EditRows(0, m_size.y);
}

Bitmap& Texture::EditRows(int first, int count) {
    m_editedRows = {std::min(m_editedRows.first, first), std::max(m_editedRows.second, first + count)};
    if (!m_pixels)
        m_pixels = std::make_shared<Bitmap>(m_loader());
    ++m_revision;
    return *m_pixels;
}

} // namespace engine
