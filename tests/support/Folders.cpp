/*
 * Tells where the sources and the build lie, the latter from the running executable.
 */
#include "support/Folders.h"

#include "engine/io/Device.h"

namespace support {

std::filesystem::path SourceFolder() {
    return LUMBRIX_SOURCE_FOLDER;
}

std::filesystem::path BuildFolder() {
    return engine::Device::ExecutableFolder();
}

} // namespace support
