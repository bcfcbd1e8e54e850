#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// File access for the builder, where every failure ends the build: each throws an error that names the file.
namespace content {

using Paths = std::vector<std::filesystem::path>;

std::string ReadInput(const std::filesystem::path& file);
engine::Json ReadJsonInput(const std::filesystem::path& file);

/// Creates the folders on the way. The file appears whole, so a running game never reads half of it.
void WriteOutput(const std::filesystem::path& file, std::string_view bytes);

/// The files in a folder and below it, sorted; only those with `extension` if one is given. None without the folder.
Paths ListFiles(const std::filesystem::path& folder, std::string_view extension = {});

} // namespace content
