#include "engine/text/TextLayout.h"

#include <limits>

namespace engine {

namespace {

// A line is as tall as the font size, with its capitals in the middle.
constexpr float ASCENT = 0.85f;
constexpr float DESCENT = 0.15f;
constexpr float LINE_GAP = 0.22f;
/// In units. Keeps rounding from breaking a text in a rectangle that was made to its measure.
constexpr float TOLERANCE = 0.05f;
/// In multiples of the font size: small print is hard to hit.
constexpr float LINK_MARGIN = 0.3f;
/// In units: how closely the narrowest width for a number of lines is sought.
constexpr float BALANCE_PRECISION = 0.5f;

bool AllowsBreakAfter(char32_t character) {
    return character == ' ' || character == '-' || character == '/' || character == U'–' || character == U'—';
}

} // namespace

float TextLayout::HeightFor(float width, const TextFormat& format) const {
    Block block;
    Break(block, width, format.size, format);
    return block.size.y * format.size;
}

void TextLayout::Arrange(const Rect& rect, const TextFormat& format) {
    if (!TrySize(format.size, rect.size(), format) && format.minSize && *format.minSize < format.size)
        Shrink(rect.size(), format);
    Balance(rect.width(), format);
    const Vec2 size = m_block.size * m_fontSize;
    m_bounds = Rect::FromSize(rect.min + (rect.size() - size) * format.align, size);
    m_align = format.align.x;
}

std::optional<std::string> TextLayout::FindLink(Vec2 point) const {
    std::optional<std::string> nearest;
    float nearestDistance = LINK_MARGIN * m_fontSize;
    ForEachItem([&](const ShapedText::Item& item, Vec2 pen) {
        const float size = item.style.scale * m_fontSize;
        const Rect box = Rect::FromSize(pen - Vec2(0, DESCENT * size), {item.advance * m_fontSize, size});
        const float distance = glm::distance(point, glm::clamp(point, box.min, box.max));
        if (item.style.link && distance < nearestDistance) {
            nearest = m_text.links[*item.style.link];
            nearestDistance = distance;
        }
    });
    return nearest;
}

bool TextLayout::TrySize(float fontSize, Vec2 room, const TextFormat& format) {
    m_fontSize = fontSize;
    Break(m_block, room.x, fontSize, format);
    const Vec2 excess = m_block.size * fontSize - room;
    m_overflows = !m_block.lines.empty() && (m_block.cutsWord || std::max(excess.x, excess.y) > TOLERANCE);
    return !m_overflows;
}

void TextLayout::Shrink(Vec2 room, const TextFormat& format) {
    // Whole sizes only, so that shrunken labels share their glyphs.
    float fitting = *format.minSize;
    float tooLarge = format.size;
    while (tooLarge - fitting > 1) {
        const float middle = std::max(std::floor((fitting + tooLarge) / 2), std::floor(fitting) + 1);
        (TrySize(middle, room, format) ? fitting : tooLarge) = middle;
    }
    TrySize(fitting, room, format);
}

void TextLayout::Balance(float width, const TextFormat& format) {
    const std::size_t lines = m_block.lines.size();
    if (!format.wrap || lines < 2 || m_block.cutsWord)
        return;
    // Fewer lines never come from a narrower width, so the narrowest that keeps their number can be halved towards.
    Block trial;
    float fitting = width;
    float tooNarrow = 0;
    while (fitting - tooNarrow > BALANCE_PRECISION) {
        const float middle = (fitting + tooNarrow) / 2;
        Break(trial, middle, m_fontSize, format);
        (trial.lines.size() == lines && !trial.cutsWord ? fitting : tooNarrow) = middle;
    }
    Break(m_block, fitting, m_fontSize, format);
}

void TextLayout::Break(Block& block, float width, float fontSize, const TextFormat& format) const {
    const float limit = format.wrap ? (width + TOLERANCE) / fontSize : std::numeric_limits<float>::infinity();
    block.lines.clear();
    block.size = {0, 0};
    block.cutsWord = false;
    for (std::size_t first = 0; first < m_text.items.size();) {
        const std::size_t end = FindLineEnd(first, limit, block.cutsWord);
        AddLine(block, {first, end}, format.lineSpacing);
        first = end;
    }
}

std::size_t TextLayout::FindLineEnd(std::size_t first, float width, bool& cutsWord) const {
    std::size_t lastBreak = first;
    float used = 0;
    for (std::size_t i = first; i < m_text.items.size(); ++i) {
        const ShapedText::Item& item = m_text.items[i];
        if (item.endsLine())
            return i + 1;
        used += item.advance;
        if (used > width && i > first && !item.isSpace()) {
            cutsWord |= lastBreak == first;
            return lastBreak == first ? i : lastBreak;
        }
        // A dash that opens a word is a minus sign.
        if (AllowsBreakAfter(item.character) && i > first && (item.isSpace() || !m_text.items[i - 1].isSpace()))
            lastBreak = i + 1;
    }
    return m_text.items.size();
}

void TextLayout::AddLine(Block& block, Line line, float lineSpacing) const {
    const auto& items = m_text.items;
    float height = 0;
    for (std::size_t i = line.first; i < line.end; ++i)
        height = std::max(height, items[i].style.scale);
    while (line.end > line.first && (items[line.end - 1].isSpace() || items[line.end - 1].endsLine()))
        --line.end;
    for (std::size_t i = line.first; i < line.end; ++i)
        line.width += items[i].advance;

    line.baseline = ASCENT * height;
    if (!block.lines.empty()) {
        const float previous = block.lines.back().baseline;
        line.baseline = previous + (block.size.y - previous + (LINE_GAP + ASCENT) * height) * lineSpacing;
    }
    block.size = {std::max(block.size.x, line.width), line.baseline + DESCENT * height};
    block.lines.push_back(line);
}

} // namespace engine
