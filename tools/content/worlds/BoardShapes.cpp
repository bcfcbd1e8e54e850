/*
 * Loads board outlines from a JSON file and picks among them for generated levels. The constructor
 * accepts either all the shapes or none, and refuses an empty file, so Pick always has a shape to
 * return.
 */
#include "content/worlds/BoardShapes.h"

#include "content/core/Files.h"
#include "foundation/utils/Picks.h"

#include <fmt/format.h>

namespace content {

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

std::optional<BoardProperties> ParseShape(const Json& rows) {
    BoardProperties shape(BoardProperties::DEFAULT_SIZE);
    if (!rows.is_array() || std::ssize(rows) != shape.height())
        return std::nullopt;
    for (int y = 0; y < shape.height(); ++y) {
        // A row that is not a string becomes an empty one, which then fails the width check.
        const std::string row = rows[y].is_string() ? rows[y].get<std::string>() : "";
        if (std::ssize(row) != shape.width() || row.find_first_not_of("#.") != std::string::npos)
            return std::nullopt;
        // Filled cells all get code 0, as if the whole shape were a single piece.
        for (int x = 0; x < shape.width(); ++x)
            shape.SetCell({x, y}, row[x] == '#' ? 0 : BoardProperties::EMPTY_CELL);
    }
    // An outline without a filled cell is refused as well.
    return shape.GetCells().empty() ? std::nullopt : std::optional(shape);
}

} // namespace

BoardShapes::BoardShapes(const std::filesystem::path& file) {
    const Json shapes = ReadJsonInput(file);
    for (const auto& [name, rows] : shapes.items()) {
        const auto shape = ParseShape(rows);
        if (!shape)
            throw std::runtime_error(fmt::format("{}: \"{}\" is not 7 rows of 9 \"#\" or \".\"", file.string(), name));
        m_shapes.push_back(*shape);
    }
    if (m_shapes.empty())
        throw std::runtime_error(fmt::format("{}: there are no shapes", file.string()));
}

const BoardProperties& BoardShapes::Pick(int cellCount, const std::vector<BoardProperties>& used,
                                         Random& random) const {
    // Any size within the tolerance is as good as another, and each earlier use costs as much as one cell beyond it.
    const int tolerance = 1 + cellCount / 10;
    // For 20 cells the tolerance is 3. An unused shape of 25 cells costs 5 - 3 = 2, the same as a
    // shape of 21 cells that was used twice.
    const auto cost = [&](const BoardProperties* shape) {
        const auto misfit = std::abs(std::ssize(shape->GetCells()) - cellCount);
        return std::max<std::ptrdiff_t>(misfit - tolerance, 0) + std::ranges::count(used, *shape);
    };
    // Shuffling pointers leaves the stored shapes in place, so the method can be const and return
    // a reference that stays valid as long as this object does.
    std::vector<const BoardProperties*> shapes;
    for (const BoardProperties& shape : m_shapes)
        shapes.push_back(&shape);
    // The search below returns the first of equally cheap shapes, so the shuffle is what makes the
    // choice among them random.
    Utils::Shuffle(shapes, random);
    return *std::ranges::min(shapes, {}, cost);
}

} // namespace content
