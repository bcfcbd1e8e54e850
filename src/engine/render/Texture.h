#pragma once

#include "engine/core/Bitmap.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// A picture to draw with. It needs no graphics context: the renderer uploads it when it is first drawn.
/// Texture coordinates run from (0, 0) at the picture's bottom left corner to (1, 1) at its top right.
class Texture {
public:
    using Loader = std::function<Bitmap()>;
    /// Tells the renderer how far it may shrink the texture without mixing up its parts.
    enum class Content { PICTURE, SPRITES, GLYPHS };

    /// Keeps its pixels, which can then be edited.
    explicit Texture(Bitmap bitmap);
    /// Keeps no pixels, and asks the loader whenever they are needed.
    Texture(Vec2i size, Loader loader);
    /// A clear texture for glyphs, which are white, so that it keeps only their coverage: a byte for each pixel.
    static std::shared_ptr<Texture> ForGlyphs(Vec2i size);

    Vec2i size() const { return m_size; }
    int width() const { return m_size.x; }
    int height() const { return m_size.y; }
    std::shared_ptr<const Bitmap> pixels() const;
    /// Runs the loader on another thread, for pixels that will soon be needed. They are kept until then.
    void Prefetch();
    /// The pixels to change in place; the texture is uploaded again before it is next drawn.
    Bitmap& Edit();
    int revision() const { return m_revision; }
    /// The same for a change that stays within some rows, counted from the top.
    Bitmap& EditRows(int first, int count);
    /// Of a texture for glyphs, row by row from the top.
    const std::vector<std::uint8_t>& coverage() const { return m_coverage; }
    /// Where the first of the rows begins.
    std::uint8_t* EditCoverageRows(int first, int count);
    /// The same for texels that nothing has been drawn from, such as the place of a glyph just added: they are uploaded
    /// before the texture is next drawn, but what was drawn with it stays as it was.
    std::uint8_t* FillCoverageRows(int first, int count);
    /// Counts the edits that change what was drawn with the texture, unlike those of `FillCoverageRows`.
    int drawnRevision() const { return m_drawnRevision; }
    /// The first row edited since the last call, and the one after the last.
    std::pair<int, int> TakeEditedRows() const { return std::exchange(m_editedRows, {m_size.y, 0}); }

    Content content() const { return m_content; }
    void SetContent(Content content) { m_content = content; }

    /// Whether coordinates beyond 0..1 repeat the picture rather than its edge.
    bool repeats() const { return m_repeats; }
    void SetRepeats(bool repeats) { m_repeats = repeats; }

    /// The renderer's copy, which ends with the texture.
    std::shared_ptr<void>& uploaded() const { return m_uploaded; }

private:
    void MarkEdited(int firstRow, int count, bool changesWhatWasDrawn = true);

    Vec2i m_size;
    std::shared_ptr<Bitmap> m_pixels;
    std::vector<std::uint8_t> m_coverage;
    Loader m_loader;
    /// Waits for the pixels that are being prefetched.
    mutable Loader m_prefetched;
    int m_revision = 0;
    int m_drawnRevision = 0;
    Content m_content = Content::PICTURE;
    bool m_repeats = false;
    mutable std::pair<int, int> m_editedRows{m_size.y, 0};
    mutable std::shared_ptr<void> m_uploaded;
};

/// A named part of an atlas.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect uv;
    /// Its natural size and the edges that do not stretch, in canvas units.
    Vec2 size;
    Insets border;
    /// The texture coordinates of its largest part that is fully opaque, even as the texture is filtered and shrunk;
    /// empty when it has none.
    Rect opaque;
};

} // namespace engine
