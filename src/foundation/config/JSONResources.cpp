/*
 * Finds a packed JSON file by a loosely written path.
 */
#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "foundation/config/JSONUtils.h"

namespace foundation::JSONUtils {

engine::Json LoadResource(std::string_view path) {
    constexpr std::string_view ROOT = "/Resources/";
    // "Assets/Resources/JSON/Config.txt" is cut to "JSON/Config.txt", and the extension then
    // becomes ".json". A path without "/Resources/" is used from its start.
    if (const std::size_t root = path.find(ROOT); root != std::string_view::npos)
        path.remove_prefix(root + ROOT.size());
    const std::string file = std::filesystem::path(path).replace_extension(".json");
    const engine::Resources& resources = engine::runtime().resources();
    return resources.Exists(file) ? resources.ReadJson(file) : engine::Json();
}

} // namespace foundation::JSONUtils
