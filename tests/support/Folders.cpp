#include "support/Folders.h"

namespace support {

std::filesystem::path SourceFolder() {
    return LUMBRIX_SOURCE_FOLDER;
}

std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace support
