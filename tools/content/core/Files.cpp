#include "content/core/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace content {

namespace fs = std::filesystem;

std::string ReadInput(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !fs::is_regular_file(file))
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

engine::Json ReadJsonInput(const fs::path& file) {
    const std::string text = ReadInput(file);
    try {
        return engine::ParseJson(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void WriteOutput(const fs::path& file, std::string_view bytes) {
    const fs::path draft = file.string() + ".part";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.close();
    if (stream)
        fs::rename(draft, file, error);
    if (!stream || error)
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

Paths ListFiles(const fs::path& folder, std::string_view extension) {
    Paths files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace content
