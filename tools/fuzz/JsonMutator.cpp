/*
 * Parses a text, makes one to six random changes to the tree and writes it back as JSON. Each
 * change picks one value among all those in the tree, then multiplies its contents or replaces it.
 * The seed is the only source of chance, so the same text and seed repeat the same changes.
 */
#include "fuzz/JsonMutator.h"

#include "engine/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fuzz {

using engine::Json;

namespace {

constexpr std::string_view AWKWARD_VALUES = R"([
    null, true, false, [], {}, "", 0, 1, -1, -2, 7, 25, 64, 1000, 2147483647, -2147483648, 4294967296, 0.5, 1e38, -1e300,
    "nan", "inf", "../..", "{0}", "<size=2000%>", "completed", "0,0", "-1,-1", "63,63", "1000000,-1000000", "1e-40,1e-40",
    "00010101000000", "19691231235959", "20270104085959", "20270104090001", "99991231235959",
    "Prefabs/Scenes/Main", "Prefabs/Screens/Game", "Prefabs/Tutorials/Decoy", "Prefabs/Tutorials/Rotations"])";

// The root counts as a value too, so a text that is a single number still offers something to
// change.
void Collect(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured()) {
        for (Json& child : value)
            Collect(child, values);
    }
}

/// Up to as many again, so that a few steps reach the size at which a reader's cost shows.
std::size_t Copies(const Json& container, std::minstd_rand& random) {
    // The result runs from 1 to 64, or to the container's size if that is larger: 200 elements
    // grow to between 201 and 400.
    return 1 + random() % std::max<std::size_t>(64, container.size());
}

/// Copies of a member under new keys. They are appended, since a search for each would be slow in a large object.
void Spread(Json& object, std::minstd_rand& random) {
    auto& members = object.get_ref<Json::object_t&>();
    // This is a copy of the member, not a reference, because the appends below may move the
    // members in memory.
    const auto [key, value] = *std::next(members.begin(), static_cast<std::ptrdiff_t>(random() % members.size()));
    for (std::size_t copy = Copies(object, random); copy > 0; --copy)
        members.Container::emplace_back(fmt::format("{}{}", key, members.size()), value);
}

void MutateOnce(Json& root, const Json& awkward, std::minstd_rand& random) {
    // Collected anew for each change, since the change before may have moved or removed the values
    // pointed to.
    std::vector<Json*> values;
    Collect(root, values);
    Json& value = *values[random() % values.size()];
    // Each condition that draws a number draws a new one, and a container that fails them all
    // stays as it is, so a change may do nothing. A replacement is copied before it is assigned,
    // as its source may lie inside the value that it replaces.
    if (value.is_array() && !value.empty() && random() % 2 == 0)
        value.insert(value.end(), Copies(value, random), Json(value[random() % value.size()]));
    else if (value.is_object() && !value.empty() && random() % 4 == 0)
        Spread(value, random);
    else if (random() % 4 == 0)
        value = Json(*values[random() % values.size()]);
    else if (!value.is_structured() || random() % 4 == 0)
        value = awkward[random() % awkward.size()];
}

} // namespace

std::optional<std::string> MutateJson(std::string_view text, unsigned seed) {
    Json root;
    try {
        root = engine::ParseJson(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const Json awkward = engine::ParseJson(AWKWARD_VALUES);
    std::minstd_rand random(seed);
    for (auto changes = 1 + random() % 6; changes > 0; --changes)
        MutateOnce(root, awkward, random);
    return engine::WriteJson(root);
}

} // namespace fuzz
