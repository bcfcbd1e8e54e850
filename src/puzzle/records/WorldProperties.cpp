/*
 * Converts a catalogue's world to and from JSON, key by key. Some members go by other keys, such
 * as levelCount under "levels" and isNew under "new", so both methods must change together.
 */
#include "puzzle/records/WorldProperties.h"

#include "foundation/config/JSONUtils.h"

namespace puzzle {

using namespace engine;
using namespace foundation::JSONUtils;

WorldProperties WorldProperties::Deserialize(const Json& json) {
    WorldProperties world;
    world.id = AsText(Member(json, "id"));
    world.name = AsText(Member(json, "name"));
    world.icon = AsText(Member(json, "icon"));
    world.difficulty = AsInt(Member(json, "difficulty"));
    world.bundle = AsText(Member(json, "bundle"));
    world.embedded = AsBool(Member(json, "embedded"));
    world.sourcePath = AsText(Member(json, "sourcePath"));
    world.levelCount = AsInt(Member(json, "levels"));
    world.productID = AsText(Member(json, "productID"));
    world.starThreshold = AsInt(Member(json, "starThreshold"));
    world.price = AsInt(Member(json, "price"));
    world.available = AsBool(Member(json, "available"));
    world.isNew = AsBool(Member(json, "new"));
    // A null leaves the optional empty, whereas an empty object would still fill it.
    if (const Json& weekly = Member(json, "weeklyPuzzle"); !weekly.is_null())
        world.weeklyPuzzle = WeeklyPuzzleProperties::Deserialize(weekly);
    return world;
}

Json WorldProperties::Serialize() const {
    // The index is left out, yet it counts in ==: a world with index 3 is read back with 0 and is
    // unequal until the index is set again.
    Json json;
    json["id"] = id;
    json["name"] = name;
    json["icon"] = icon;
    json["difficulty"] = difficulty;
    json["bundle"] = bundle;
    json["embedded"] = embedded;
    json["sourcePath"] = sourcePath;
    json["levels"] = levelCount;
    if (!productID.empty())
        json["productID"] = productID;
    json["starThreshold"] = starThreshold;
    json["price"] = price;
    json["available"] = available;
    if (isNew)
        json["new"] = true;
    if (weeklyPuzzle)
        json["weeklyPuzzle"] = weeklyPuzzle->Serialize();
    return json;
}

} // namespace puzzle
