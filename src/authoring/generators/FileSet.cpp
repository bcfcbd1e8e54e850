#include "authoring/generators/FileSet.h"

#include "engine/io/Files.h"

#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace authoring {

namespace {

fs::path DraftOf(const fs::path& file) {
    return file.string() + ".new";
}

fs::path BackupOf(const fs::path& file) {
    return file.string() + ".old";
}

/// Undoing this takes a rename or a removal, neither of which needs room on the disk.
void SwapIn(const fs::path& file) {
    fs::remove(BackupOf(file));
    if (fs::exists(file))
        fs::copy_file(file, BackupOf(file));
    fs::rename(DraftOf(file), file);
}

void SwapBack(const fs::path& file) {
    if (fs::exists(BackupOf(file)))
        fs::rename(BackupOf(file), file);
    else
        fs::remove(file);
}

void RemoveLeftovers(const fs::path& folder, const FileSet& files) {
    std::error_code ignored;
    for (const auto& [name, content] : files) {
        fs::remove(DraftOf(folder / name), ignored);
        fs::remove(BackupOf(folder / name), ignored);
    }
}

} // namespace

void ReplaceFiles(const fs::path& folder, const FileSet& files) {
    std::vector<fs::path> replaced;
    try {
        for (const auto& [name, content] : files)
            WriteFileAtomically(DraftOf(folder / name), content);
        for (const auto& [name, content] : files) {
            SwapIn(folder / name);
            replaced.push_back(folder / name);
        }
    } catch (...) {
        for (const fs::path& file : replaced)
            SwapBack(file);
        RemoveLeftovers(folder, files);
        throw;
    }
    RemoveLeftovers(folder, files);
}

} // namespace authoring
