#pragma once

#include "authoring/generators/FileSet.h"
#include "engine/io/Bytes.h"
#include "foundation/online/AssetBundleManager.h"
#include "puzzle/records/WorldProperties.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>

/// Brings the author's PNG files into the data folder as WebP. A failure is logged, changes no file and throws `Error`.
namespace authoring::PictureImport {

inline constexpr int LARGE_IMAGE_COMPRESSION_QUALITY = 55;
inline constexpr int THUMBNAIL_IMAGE_COMPRESSION_QUALITY = 65;
inline constexpr int THUMBNAIL_SIZE = 512;
/// Larger pictures are refused before they are decoded, since decoding and converting them would cost seconds and
/// gigabytes, and the game would not show them.
inline constexpr int MAX_IMPORT_SIDE = foundation::AssetBundleManager::MAX_PICTURE_SIDE;
/// The largest PNG file that a picture within that side can need: 16 bits in each of four channels, stored without
/// compression, and a megabyte for what else the file may carry, such as a colour profile.
inline constexpr std::size_t MAX_IMPORT_FILE_SIZE =
    std::size_t{MAX_IMPORT_SIDE} * (std::size_t{MAX_IMPORT_SIDE} * 8 + 1) + (std::size_t{1} << 20);
/// What the converter may take before it is stopped: a photograph at the largest side takes it half a minute, one
/// with a transparent noise in every pixel two and a half. Tests shorten it, rather than wait on one that hangs.
inline std::chrono::seconds conversionTimeLimit{300};

/// Its text tells the author what went wrong, in the current language.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Asks for a picture, starting in the folder of the last one. Nothing when the author cancels.
std::optional<std::filesystem::path> SelectImage();

/// Runs ImageMagick on PNG data, and gives WebP data that the game can read. A stop ends the converter at once.
engine::Bytes Convert(std::string_view png, int quality, std::stop_token stop = {});

/// An import under way. Reading and converting run on a thread of their own, so that the editor goes on drawing and
/// can show that it is working; the files are written by `Finish`, on the caller's thread. Dropping an import that has
/// not finished stops its converter and writes nothing.
class Import {
public:
    using Work = std::function<FileSet(std::stop_token)>;
    using Write = std::function<void(const FileSet&)>;

    Import(Work work, Write write);

    bool done() const;
    /// Waits until done, then writes the files or throws `Error`.
    void Finish();

private:
    Write m_write;
    std::future<FileSet> m_files;
    /// Last, so that it is stopped and joined before the rest goes.
    std::jthread m_thread;
};

/// Starts to replace the picture of that name in the world's source folder. Nothing when the source is that file.
std::unique_ptr<Import> StartImport(const std::filesystem::path& source, const puzzle::WorldProperties& world,
                                    const std::string& name, int quality);
/// Starts to replace a week's large picture and its thumbnail together. Nothing when the source is the large picture.
std::unique_ptr<Import> StartWeeklyImport(const std::filesystem::path& source, const puzzle::WorldProperties& world);
/// The resource path of a week's large picture.
std::string GetWeeklyImagePath(const puzzle::WorldProperties& world);

} // namespace authoring::PictureImport
