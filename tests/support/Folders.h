#pragma once

#include <filesystem>

namespace support {

/// The root of the checkout.
std::filesystem::path SourceFolder();

/// The folder of the built programs, with resources/ and site/ in it.
std::filesystem::path BuildFolder();

} // namespace support
