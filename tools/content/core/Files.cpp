/*
 * Reads JSON and lists folders for the builder's stages.
 */
#include "content/core/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace content {

namespace fs = std::filesystem;

engine::Json ReadJsonInput(const fs::path& file) {
    const std::string text = engine::ReadFile(file);
    // Parse errors do not know the file, so its name is added here.
    try {
        return engine::ParseJson(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

// The extension includes its dot, as in ".svg".
Paths ListFiles(const fs::path& folder, std::string_view extension) {
    Paths files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, and fingerprints built from this list depend on the
    // order.
    std::ranges::sort(files);
    return files;
}

} // namespace content
