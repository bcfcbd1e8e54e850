/*
 * Reads the layout keys of one object into a `Placement`. The order of the steps matters: the
 * anchors suggest a pivot, an explicit pivot replaces it, and the margins are worked out last from
 * the final anchors and pivot. On a stretched axis the margins thereby replace what "position" and
 * "size" gave.
 */
#include "engine/templates/ReadPlacement.h"

namespace engine {

namespace {

// Accepts a stretch word, four numbers as the minimum and maximum corners, or a point that serves
// as both corners. An unknown word such as "stretch-up" still enters the first branch and fails
// there, as it is none of the choices.
Rect ReadAnchors(Properties& properties, const Json& value) {
    Rect anchors;
    if (value.is_string() && value.get_ref<const std::string&>().starts_with("stretch")) {
        properties.Read("anchor", anchors,
                        {{"stretch", {{0, 0}, {1, 1}}},
                         {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
                         {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
                         {"stretch-top", {{0, 1}, {1, 1}}},
                         {"stretch-bottom", {{0, 0}, {1, 0}}},
                         {"stretch-left", {{0, 0}, {0, 1}}},
                         {"stretch-right", {{1, 0}, {1, 1}}}});
    } else if (value.size() == 4) {
        std::vector<float> numbers;
        properties.Read("anchor", numbers);
        anchors = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    } else {
        properties.ReadPoint("anchor", anchors.min);
        anchors.max = anchors.min;
    }
    return anchors;
}

// Expresses margins as a size difference and an offset of the pivot. With left 10, a horizontal
// total of 40 and a pivot of 0.5, the size delta is -40 and the position 10 + -40 * 0.5 = -10.
void ApplyMargins(Placement& placement, const Insets& margins) {
    const Vec2 before(margins.left, margins.bottom);
    for (int axis : {0, 1}) {
        // Without a stretch on this axis there are no two edges to keep a distance from, so
        // position and size stay as read.
        if (placement.anchorMin[axis] == placement.anchorMax[axis])
            continue;
        placement.sizeDelta[axis] = -margins.total()[axis];
        placement.anchoredPosition[axis] = before[axis] + placement.sizeDelta[axis] * placement.pivot[axis];
    }
}

} // namespace

Placement ReadPlacement(Properties& properties) {
    Placement placement;
    if (const Json* anchor = properties.Take("anchor")) {
        const Rect anchors = ReadAnchors(properties, *anchor);
        placement.anchorMin = anchors.min;
        placement.anchorMax = anchors.max;
        // A word also moves the pivot to the middle of the anchors: "top-left" gives (0, 1) and
        // "stretch-top" gives (0.5, 1). Anchors given as numbers leave the pivot at its default.
        if (anchor->is_string())
            placement.pivot = anchors.center();
    }
    properties.ReadPoint("pivot", placement.pivot);
    properties.Read("position", placement.anchoredPosition);
    properties.Read("size", placement.sizeDelta);
    if (Insets margins; properties.Read("margins", margins))
        ApplyMargins(placement, margins);
    properties.Read("scale", placement.scale);
    properties.Read("rotation", placement.rotation);
    return placement;
}

} // namespace engine
