/*
 * Renders an SVG file into one sprite, or into several when a JSON file of the same name lies
 * beside it. DrawSprites reads both; for each variant FillIn puts the values into the text, and
 * Draw then takes size, scale and slicing from the root tag, inserts the shared definitions and
 * renders. Errors from any of these steps leave DrawSprites with the file's name in front.
 */
#include "content/assets/Drawing.h"

#include "content/core/Files.h"
#include "content/core/Svg.h"
#include "content/core/Text.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace content {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// An absent attribute gives nothing, but a malformed one throws.
template <std::size_t COUNT>
std::optional<std::array<float, COUNT>> ReadAttribute(std::string_view tag, std::string_view name) {
    const std::string opening = fmt::format("{}=\"", name);
    const std::size_t start = tag.find(opening);
    if (start == std::string_view::npos)
        return std::nullopt;
    std::istringstream stream{std::string(tag.substr(start + opening.size()))};
    std::array<float, COUNT> numbers{};
    for (float& number : numbers)
        stream >> number;
    // The closing quote must follow the last number directly. Too few numbers, too many, or commas
    // between them all end up here.
    if (stream.get() != '"')
        throw std::runtime_error(fmt::format("{} must hold {} numbers", name, COUNT));
    return numbers;
}

SpriteImage Draw(std::string name, std::string svg, std::string_view definitions) {
    const std::size_t tagEnd = svg.find('>', svg.find("<svg"));
    const std::string tag = svg.substr(0, tagEnd);
    const auto viewBox = ReadAttribute<4>(tag, "viewBox");
    if (!viewBox || tagEnd == std::string::npos)
        throw std::runtime_error("the root element needs a viewBox");

    const Vec2 size{(*viewBox)[2], (*viewBox)[3]};
    // Only the bitmap is scaled; the sprite keeps its size in viewBox units. A width of 25 at a
    // data-scale of 1.5 makes 37.5, so 38 pixels.
    const Vec2i pixels(glm::round(size * ReadAttribute<1>(tag, "data-scale").value_or(std::array{1.0f})[0]));
    if (pixels.x < 1 || pixels.y < 1)
        throw std::runtime_error("the drawing has no size");
    // The drawing must reach every edge even where its size is no whole number of pixels.
    svg.replace(tagEnd, 1, fmt::format(R"( preserveAspectRatio="none">{})", definitions));
    return {std::move(name), RenderSvg(svg, pixels.x, pixels.y), size, ReadAttribute<4>(tag, "data-slice")};
}

std::string FillIn(std::string svg, const Json& values) {
    for (const auto& [key, value] : values.items())
        svg = ReplaceAll(svg, fmt::format("{{{}}}", key), value.get<std::string>());
    // Any brace left over counts as a placeholder without a value, so a drawing with variants
    // cannot hold braces of its own, as in a style sheet. The definitions may, since Draw adds
    // them later.
    if (const std::size_t open = svg.find('{'); open != std::string::npos)
        throw std::runtime_error(fmt::format("no value for {}", svg.substr(open, svg.find('}', open) + 1 - open)));
    return svg;
}

} // namespace

std::vector<SpriteImage> DrawSprites(const fs::path& file, std::string_view definitions) try {
    const std::string svg = ReadFile(file);
    const fs::path variantsFile = fs::path(file).replace_extension(".json");
    if (!fs::exists(variantsFile))
        return {Draw(file.stem().string(), svg, definitions)};

    std::vector<SpriteImage> sprites;
    const Json variants = ReadJsonInput(variantsFile);
    for (const auto& [name, values] : variants.items())
        sprites.push_back(Draw(name, FillIn(svg, values), definitions));
    return sprites;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), error.what()));
}

} // namespace content
