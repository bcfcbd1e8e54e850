#pragma once

#include "engine/core/Json.h"
#include "engine/io/Files.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace content {

using Paths = std::vector<std::filesystem::path>;

/// Throws an error that names the file if it is unreadable or malformed.
engine::Json ReadJsonInput(const std::filesystem::path& file);

/// The files in a folder and below it, sorted; only those with `extension` if one is given. None without the folder.
Paths ListFiles(const std::filesystem::path& folder, std::string_view extension = {});

} // namespace content
