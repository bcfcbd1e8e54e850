#include "fuzz/JsonMutator.h"

#include "engine/core/Json.h"

#include <random>

namespace fuzz {

using engine::Json;

namespace {

constexpr std::string_view AWKWARD_VALUES = R"([
    null, true, false, [], {}, "", 0, 1, -1, -2, 7, 25, 64, 1000, 2147483647, -2147483648, 4294967296, 0.5, 1e38, -1e300,
    "nan", "inf", "../..", "{0}", "<size=2000%>", "completed", "0,0", "-1,-1", "63,63", "1000000,-1000000", "1e-40,1e-40",
    "00010101000000", "19691231235959", "20270104085959", "20270104090001", "99991231235959",
    "Prefabs/Scenes/Main", "Prefabs/Screens/Game", "Prefabs/Tutorials/Decoy", "Prefabs/Tutorials/Rotations"])";

void Collect(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured()) {
        for (Json& child : value)
            Collect(child, values);
    }
}

void MutateOnce(Json& root, const Json& awkward, std::minstd_rand& random) {
    std::vector<Json*> values;
    Collect(root, values);
    Json& value = *values[random() % values.size()];
    if (value.is_array() && !value.empty() && random() % 2 == 0)
        value.insert(value.end(), 1 + random() % 64, Json(value[random() % value.size()]));
    else if (random() % 4 == 0)
        value = Json(*values[random() % values.size()]);
    else if (!value.is_structured() || random() % 4 == 0)
        value = awkward[random() % awkward.size()];
}

} // namespace

std::optional<std::string> MutateJson(std::string_view text, unsigned seed) {
    if (!Json::accept(text))
        return std::nullopt;
    Json root = Json::parse(text);
    const Json awkward = Json::parse(AWKWARD_VALUES);
    std::minstd_rand random(seed);
    for (auto changes = 1 + random() % 6; changes > 0; --changes)
        MutateOnce(root, awkward, random);
    return engine::WriteJson(root);
}

} // namespace fuzz
