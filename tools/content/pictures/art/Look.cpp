/*
 * Recolours SVG text for one place in a picture, working on the text itself without building a
 * document. Look::Apply walks the attribute values: an ink in braces is mixed by the palette,
 * while a literal colour goes through Dye and is then lit. Both kinds fade into the haze before
 * Append writes them back. ListColors also serves ArtSet, which gathers the colours of icons with
 * it.
 */
#include "content/pictures/art/Look.h"

#include "engine/core/Math.h"

#include <fmt/format.h>

namespace content {

using namespace engine;

namespace {

/// A rotation about the grey axis, so whites and blacks stay as they are.
Color TurnHue(Color color, float degrees) {
    const Vec3 axis = glm::normalize(Vec3(1));
    const Vec3 rgb{color.r, color.g, color.b};
    const float cosine = std::cos(glm::radians(degrees));
    const Vec3 turned = rgb * cosine + glm::cross(axis, rgb) * std::sin(glm::radians(degrees)) +
                        axis * glm::dot(axis, rgb) * (1 - cosine);
    // A pure red is pleasant, but the green and blue of the same strength glare.
    const float spread = std::max({rgb.r, rgb.g, rgb.b}) - std::min({rgb.r, rgb.g, rgb.b});
    // The softening grows with the spread of the original colour: a grey has none and passes
    // unchanged, a pure red goes 28% of the way to the grey 0.62.
    const Vec3 softened = glm::mix(turned, Vec3(0.62f), spread * 0.28f);
    return {softened.r, softened.g, softened.b, color.a};
}

// The first exchange that resembles the colour wins, so the order within a coat matters, and an
// exchanged colour is not turned as well. A hue of 0 is a case apart because TurnHue would soften
// colours even then.
Color Dye(const Look& look, Color32 original) {
    if (look.coat)
        for (const auto& [from, to] : *look.coat)
            if (Resembles(from, original))
                return to;
    return look.hue == 0 ? Color(original) : TurnHue(original, look.hue);
}

void Append(std::string& text, Color color) {
    const Color32 c = color.ToColor32();
    if (c.a == 255)
        fmt::format_to(std::back_inserter(text), "#{:06x}", c.r << 16 | c.g << 8 | c.b);
    else
        fmt::format_to(std::back_inserter(text), "rgba({},{},{},{:.2f})", c.r, c.g, c.b, color.a);
}

} // namespace

bool Resembles(Color32 a, Color32 b) {
    // #ffcc00 and #fac805 differ by 5 + 4 + 5 = 14 and still match.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 14;
}

std::vector<Color32> ListColors(std::string_view markup) {
    std::vector<Color32> colors;
    for (std::size_t hash = markup.find('#'); hash != std::string_view::npos; hash = markup.find('#', hash + 1)) {
        std::size_t end = hash + 1;
        while (end < markup.size() && std::isxdigit(static_cast<unsigned char>(markup[end])))
            ++end;
        // The length counts the #. Longer runs are skipped whole, not cut to six digits.
        if (end - hash == 4 || end - hash == 7)
            if (const auto color = Color32::Parse(markup.substr(hash, end - hash)))
                colors.push_back(*color);
    }
    return colors;
}

std::string Look::Apply(std::string_view markup, const Palette& palette) const {
    const Color light = Lerp(Color(), palette.Mix("light"), lit);
    const Color distance = palette.Mix("haze");
    std::string result;
    result.reserve(markup.size());
    std::size_t copied = 0;
    const auto replace = [&](std::size_t begin, std::size_t end, Color color) {
        // The untouched text since the last replacement is copied first, so replacements must come
        // in the order of the markup.
        result += markup.substr(copied, begin - copied);
        Append(result, Lerp(color, distance.WithAlpha(color.a), haze));
        copied = end;
    };
    // Both kinds of colour are whole attribute values.
    for (auto quote = markup.find('='); quote < markup.size() - 2; quote = markup.find('=', quote + 1)) {
        const std::size_t begin = quote + 2;
        const std::string_view value = markup.substr(begin, markup.find(markup[quote + 1], begin) - begin);
        // A value of {a+20} reaches Mix as a+20. A value with a # that does not parse as a colour
        // stays as it is.
        if (value.starts_with('{'))
            replace(begin, begin + value.size(), palette.Mix(value.substr(1, value.size() - 2), accent));
        else if (const auto own = value.starts_with('#') ? Color32::Parse(value) : std::nullopt)
            replace(begin, begin + value.size(), Dye(*this, *own) * light);
    }
    return result += markup.substr(copied);
}

} // namespace content
