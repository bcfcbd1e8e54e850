#include "authoring/editor/PictureImport.h"

#include "authoring/editor/DataFolder.h"
#include "authoring/generators/FileSet.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "foundation/strings/StringManager.h"
#include "platform/Preferences.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/shell/Programs.h"
#include "puzzle/records/WeeklyBoard.h"

namespace authoring::PictureImport {

using namespace engine;
using namespace foundation;
using namespace platform;
using namespace puzzle;
namespace fs = std::filesystem;

namespace {

constexpr const char* FOLDER_PREFERENCE = "EditorImagePath";

/// Runs one step of an import. Its error goes to the log, and the author gets the text `textID`.
template <typename Step>
auto OrFail(std::string_view textID, Step step) {
    try {
        return step();
    } catch (const Error&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("Conversion failed: {}", error.what());
        throw Error(Localize(textID));
    }
}

Bytes ReadPng(const fs::path& file) {
    // A FIFO or a device would never end.
    std::error_code error;
    if (const fs::file_status status = fs::status(file, error); fs::exists(status) && !fs::is_regular_file(status)) {
        Log::Warning("Conversion failed: '{}' is not a regular file", file.string());
        throw Error(Localize("editor-error-not-a-file"));
    }
    Bytes data = OrFail("editor-error-unreadable", [&] { return ReadFile(file, MAX_IMPORT_FILE_SIZE); });
    // The converter goes by a file's content, and some of the formats it knows are scripts.
    OrFail("editor-error-not-png", [&] {
        if (!IsPng(data))
            throw std::runtime_error(fmt::format("'{}' is not a PNG file", file.string()));
    });
    const Vec2i size = OrFail("editor-error-conversion", [&] { return ReadImageSize(data); });
    if (std::max(size.x, size.y) > MAX_IMPORT_SIDE) {
        Log::Warning("Conversion failed: '{}' is {} x {} pixels", file.string(), size.x, size.y);
        throw Error(Localize("editor-error-too-large", size.x, size.y, MAX_IMPORT_SIDE));
    }
    return data;
}

bool IsSameFile(const fs::path& a, const fs::path& b) {
    std::error_code ignored;
    return fs::equivalent(a, b, ignored);
}

Bytes MakeThumbnail(std::string_view png) {
    const auto shrink = [&] { return EncodePng(Resample(DecodeImage(png), Vec2i(THUMBNAIL_SIZE))); };
    return Convert(OrFail("editor-error-conversion", shrink), THUMBNAIL_IMAGE_COMPRESSION_QUALITY);
}

} // namespace

std::optional<fs::path> SelectImage() {
    auto& preferences = Shared<Preferences>();
    if (!preferences.GetString(FOLDER_PREFERENCE))
        preferences.SetString(FOLDER_PREFERENCE, DataFolder::instance().root);
    const FileDialog::Request request{Localize("editor-select-image"), *preferences.GetString(FOLDER_PREFERENCE),
                                      Localize("editor-image-files"), "png"};
    auto chosen = OrFail("editor-error-no-dialog", [&] { return Shared<FileDialog>().ChooseFile(request); });
    if (chosen)
        preferences.SetString(FOLDER_PREFERENCE, fs::absolute(*chosen).parent_path());
    return chosen;
}

Bytes Convert(std::string_view png, int quality) {
    return OrFail("editor-error-conversion", [&]() -> Bytes {
        // The converter reads meaning into brackets, colons and more in a name, so it sees only names of ours.
        const TemporaryFolder folder;
        const fs::path input = fs::absolute(folder / "Picture.png");
        const fs::path output = fs::absolute(folder / "Picture.webp");
        WriteFile(input, png);
        const ProgramResult result = OrFail("editor-error-no-converter", [&] {
            return RunProgram({"convert", input, "-quality", std::to_string(quality), "-define", "webp:method=6",
                               "-define", "webp:image-hint=photo", "-define", "webp:auto-filter=true", output},
                              conversionTimeLimit);
        });
        if (result.timedOut) {
            Log::Warning("Conversion failed: the converter was stopped after {} s", conversionTimeLimit.count());
            throw Error(Localize("editor-error-too-slow", conversionTimeLimit.count()));
        }
        if (!result.succeeded())
            throw std::runtime_error(result.errors);
        Bytes webp = ReadFile(output, AssetBundleManager::MAX_PICTURE_SIZE);
        // The converter may also write what the game would refuse, such as a picture that is too large.
        DecodeImage(webp);
        return webp;
    });
}

void ImportImage(const fs::path& source, const WorldProperties& world, const std::string& name, int quality) {
    const fs::path destination = DataFolder::instance().GetSourceFolder(world) / (name + ".bytes");
    if (IsSameFile(source, destination))
        return;
    const Bytes webp = Convert(ReadPng(source), quality);
    OrFail("editor-error-unwritable", [&] { WriteFileAtomically(destination, webp); });
    Log::Info("Imported image: {} -> {}", source.string(), destination.string());
}

std::string ImportWeeklyImage(const fs::path& source, const WorldProperties& world) {
    const fs::path folder = DataFolder::instance().GetSourceFolder(world);
    const std::string large = fmt::format("{}.bytes", WeeklyBoard::PICTURE_NAME);
    const std::string thumbnail = world.weeklyPuzzle.value().GetThumbnailName() + ".bytes";
    std::string imported = fmt::format("{}/{}", world.sourcePath, WeeklyBoard::PICTURE_NAME);
    if (IsSameFile(source, folder / large))
        return imported;
    const Bytes png = ReadPng(source);
    const FileSet files{{large, Convert(png, LARGE_IMAGE_COMPRESSION_QUALITY)}, {thumbnail, MakeThumbnail(png)}};
    OrFail("editor-error-unwritable", [&] { ReplaceFiles(folder, files); });
    Log::Info("Copied image: {} -> {}", source.string(), (folder / large).string());
    Log::Info("Thumbnail saved to '{}'", (folder / thumbnail).string());
    return imported;
}

} // namespace authoring::PictureImport
