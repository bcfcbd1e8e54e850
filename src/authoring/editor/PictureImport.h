#pragma once

#include "engine/io/Bytes.h"
#include "foundation/online/AssetBundleManager.h"
#include "puzzle/records/WorldProperties.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

/// Brings the author's PNG files into the data folder as WebP. A failure is logged, changes no file and throws `Error`.
namespace authoring::PictureImport {

inline constexpr int LARGE_IMAGE_COMPRESSION_QUALITY = 55;
inline constexpr int THUMBNAIL_IMAGE_COMPRESSION_QUALITY = 65;
inline constexpr int THUMBNAIL_SIZE = 512;
/// Larger pictures are refused before they are decoded, since decoding and converting them would cost seconds and
/// gigabytes, and the game would not show them.
inline constexpr int MAX_IMPORT_SIDE = foundation::AssetBundleManager::MAX_PICTURE_SIDE;
inline constexpr std::size_t MAX_IMPORT_FILE_SIZE = std::size_t{64} << 20;
/// What the converter may take before it is stopped. Tests shorten it, rather than wait a minute on one that hangs.
inline std::chrono::seconds conversionTimeLimit{60};

/// Its text tells the author what went wrong, in the current language.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Asks for a picture, starting in the folder of the last one. Nothing when the author cancels.
std::optional<std::filesystem::path> SelectImage();

/// Runs ImageMagick on PNG data, and gives WebP data that the game can read.
engine::Bytes Convert(std::string_view png, int quality);

/// Replaces the picture of that name in the world's source folder.
void ImportImage(const std::filesystem::path& source, const puzzle::WorldProperties& world, const std::string& name,
                 int quality);
/// Replaces a week's large picture and its thumbnail together, and gives its resource path.
std::string ImportWeeklyImage(const std::filesystem::path& source, const puzzle::WorldProperties& world);

} // namespace authoring::PictureImport
