/*
 * Reads and writes the placement of a level's picture as JSON.
 */
#include "puzzle/records/ImageProperties.h"

#include "foundation/config/JSONUtils.h"
#include "puzzle/records/Vectors.h"

namespace puzzle {

using namespace engine;
using namespace foundation::JSONUtils;

ImageProperties ImageProperties::Deserialize(const Json& json) {
    // Goes by member order; offset and size share a type, so swapping them would still compile.
    return {AsText(Member(json, "path")), ReadPoint(Member(json, "offset")), ReadPoint(Member(json, "size"))};
}

Json ImageProperties::Serialize() const {
    return {{"path", path}, {"offset", EncodeVector2(offset)}, {"size", EncodeVector2(size)}};
}

} // namespace puzzle
