/*
 * Works out inks, small formulas such as grass~sky:30-20, and reads palettes whose slots are given
 * as inks. Mix goes from left to right: TakeColor and TakeShare cut what they read off the front,
 * until nothing is left. ParsePalettes calls Mix on the palette it is still building, so an ink
 * may name slots that were inherited or set earlier in the same entry.
 */
#include "content/pictures/art/Palette.h"

#include "content/pictures/Fields.h"

#include <charconv>

namespace content {

using namespace engine;

namespace {

// Warm lights and cool shadows look painted, where white and black look muddy.
constexpr Color HIGHLIGHT{1.0f, 0.99f, 0.94f};
constexpr Color SHADOW{0.07f, 0.06f, 0.2f};

Color TakeColor(std::string_view& ink, const Palette& palette, int accent) {
    std::string name(ink.substr(0, ink.find_first_of("+-~/:")));
    ink.remove_prefix(name.size());
    if (const auto literal = Color32::Parse(name))
        return *literal;
    // With accent 3, "any" is d and "other" wraps round to a.
    if (name == "any" || name == "other")
        name = std::string(1, static_cast<char>('a' + (accent + (name == "other")) % Palette::ACCENT_COUNT));
    return Lookup(palette.slots, name, "colour");
}

/// Takes a sign and the percentage after it.
float TakeShare(std::string_view& ink) {
    int percent = 0;
    const char* end = ink.data() + ink.size();
    // The sign or colon in front is skipped, as from_chars accepts no plus. When the share is
    // missing, as in ~sky, the range is empty and the error follows.
    const auto [next, error] = std::from_chars(ink.data() + (ink.empty() ? 0 : 1), end, percent);
    if (error != std::errc())
        throw std::runtime_error("expected a percentage in an ink, at \"" + std::string(ink) + "\"");
    ink = {next, end};
    return static_cast<float>(percent) / 100;
}

} // namespace

Color Palette::Mix(std::string_view ink, int accent) const {
    Color color = TakeColor(ink, *this, accent);
    while (!ink.empty()) {
        const char operation = ink.front();
        Color target = operation == '+' ? HIGHLIGHT : SHADOW;
        if (operation == '~') {
            ink.remove_prefix(1);
            target = TakeColor(ink, *this, accent);
        }
        const float share = TakeShare(ink);
        // Opacity is set, not multiplied: /50 gives 0.5 whatever it was before.
        color = operation == '/' ? color.WithAlpha(share) : Lerp(color, target, share);
    }
    return color;
}

Palettes ParsePalettes(const Json& file) {
    Palettes palettes;
    // Kept apart because the map sorts by name, so its front need not be the entry read first.
    Palette first;
    for (const auto& [name, entry] : file.items()) {
        Palette palette = first;
        palette.family = name;
        // The first palette's tags are not passed on by default, but a "like" copy brings the
        // other's tags and family along.
        palette.tags.clear();
        if (entry.contains("like"))
            palette = Lookup(palettes, entry.at("like").get<std::string>(), "palette");
        for (const auto& [key, value] : entry.items()) {
            if (key == "tags") {
                const auto tags = Fields::SplitWords(value.get<std::string>());
                palette.tags = {tags.begin(), tags.end()};
            } else if (key != "like") {
                if (!palettes.empty())
                    Lookup(first.slots, key, "colour");
                palette.slots[key] = palette.Mix(value.get<std::string>());
            }
        }
        // Set after the copying, which brought the other palette's name.
        palette.name = name;
        if (palettes.empty())
            first = palette;
        palettes[name] = std::move(palette);
    }
    return palettes;
}

} // namespace content
