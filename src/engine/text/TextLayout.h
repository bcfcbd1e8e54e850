#pragma once

#include "engine/text/ShapedText.h"
#include "engine/text/TextFormat.h"

namespace engine {

/// Sets a shaped text in a rectangle: breaks it into lines, shrinks it to fit and aligns it.
class TextLayout {
public:
    const ShapedText& text() const { return m_text; }
    ShapedText& text() { return m_text; }
    /// The height that the text needs at its full size, given a width.
    float HeightFor(float width, const TextFormat& format) const;

    /// Must follow a change of the text before anything below is asked. Wrapped lines are balanced: as many as the
    /// width needs, made as even as they can be, so that no word is left alone on the last line if it need not be.
    void Arrange(const Rect& rect, const TextFormat& format);
    float fontSize() const { return m_fontSize; }
    /// Also when a word had to be cut in two.
    bool overflows() const { return m_overflows; }
    const Rect& bounds() const { return m_bounds; }
    std::optional<std::string> FindLink(Vec2 point) const;

    /// Calls `visit` with each item and its pen position on the baseline.
    template <typename Visitor>
    void ForEachItem(Visitor&& visit) const {
        for (const Line& line : m_block.lines) {
            Vec2 pen(m_bounds.min.x + (m_block.size.x - line.width) * m_fontSize * m_align,
                     m_bounds.max.y - line.baseline * m_fontSize);
            for (std::size_t i = line.first; i < line.end; ++i) {
                visit(m_text.items[i], pen);
                pen.x += m_text.items[i].advance * m_fontSize;
            }
        }
    }

private:
    /// Like the block, it is measured in multiples of the font size.
    struct Line {
        std::size_t first;
        std::size_t end;
        float width = 0;
        /// Down from the top of the block.
        float baseline = 0;
    };
    struct Block {
        std::vector<Line> lines;
        Vec2 size;
        bool cutsWord = false;
    };

    void Break(Block& block, float width, float fontSize, const TextFormat& format) const;
    std::size_t FindLineEnd(std::size_t first, float width, bool& cutsWord) const;
    void AddLine(Block& block, Line line, float lineSpacing) const;
    bool TrySize(float fontSize, Vec2 room, const TextFormat& format);
    void Shrink(Vec2 room, const TextFormat& format);
    void Balance(float width, const TextFormat& format);

    ShapedText m_text;
    Block m_block;
    Rect m_bounds;
    float m_fontSize = 0;
    float m_align = 0;
    bool m_overflows = false;
};

} // namespace engine
