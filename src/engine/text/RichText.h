#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Sprite;

/// What the tags around a character say about it.
struct TextStyle {
    /// None stands for the label's own colour.
    std::optional<Color32> color;
    /// As a multiple of the label's font size.
    float scale = 1;
    bool bold = false;
    /// An index into `RichText::links`.
    std::optional<int> link;

    bool operator==(const TextStyle&) const = default;
};

/// A text decoded into characters and cut into runs of one style. Invalid UTF-8 becomes the replacement character,
/// a tag that is not understood stays as text, and one that is not closed lasts to the end.
struct RichText {
    using SpriteFinder = std::function<const Sprite*(std::string_view name)>;

    struct Run {
        TextStyle style;
        std::u32string characters;
        /// Stands in place of characters.
        const Sprite* sprite = nullptr;
    };

    static RichText Parse(std::string_view markup, float fontSize, const SpriteFinder& findSprite);
    /// Takes tags as ordinary characters.
    static RichText Plain(std::string_view text);
    /// Becomes `Plain(text)` in the storage that it has.
    void SetPlain(std::string_view text);

    std::vector<Run> runs;
    std::vector<std::string> links;
};

} // namespace engine
