#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace authoring {

/// The contents of files that only make sense together, by name.
using FileSet = std::map<std::string, std::string>;

/// Writes all of the files into `folder`, which is created if need be, or throws and leaves those it had as they were.
void ReplaceFiles(const std::filesystem::path& folder, const FileSet& files);

} // namespace authoring
