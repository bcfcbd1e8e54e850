/*
 * Decodes vectors for the level records through one template, which turns both undecodable parts
 * and an absurd size into the same error.
 */
#include "puzzle/records/Vectors.h"

#include "foundation/config/JSONUtils.h"

#include <fmt/format.h>

namespace puzzle {

using namespace engine;
using namespace foundation;

namespace {

/// Far beyond any board, and small enough that sums of cells cannot overflow.
constexpr float MAX_MAGNITUDE = 1e6f;

[[noreturn]] void Refuse(const Json& node) {
    throw std::runtime_error(fmt::format("malformed vector {}", WriteJson(node)));
}

template <typename Vector>
Vector Read(const Json& node, Vector (*decode)(const Json&, Vector)) {
    try {
        const Vector vector = decode(node, Vector(0));
        // A negated test, so that NaN, for which every such comparison is false, is refused too.
        // Converting to float first spares abs the lowest int, which has no positive counterpart.
        if (!glm::all(glm::lessThanEqual(glm::abs(Vec2(vector)), Vec2(MAX_MAGNITUDE))))
            Refuse(node);
        return vector;
    } catch (const std::invalid_argument&) {
        Refuse(node);
    }
}

} // namespace

Vec2i ReadCell(const Json& node) {
    return Read(node, JSONUtils::DecodeVector2Int);
}

Vec2 ReadPoint(const Json& node) {
    return Read(node, JSONUtils::DecodeVector2);
}

} // namespace puzzle
