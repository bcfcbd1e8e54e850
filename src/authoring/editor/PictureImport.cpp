/*
 * Turns a chosen PNG into WebP files in a world's source folder, in two halves. The work half
 * reads, checks and converts on the import's own thread and touches nothing in the data folder;
 * the write half runs in Finish and puts the results in place. Failures travel between them as a
 * Refusal stored in the future, which OrFail creates and Explained turns into an Error on the
 * caller's thread. Callers poll done and then call Finish once.
 */
#include "authoring/editor/PictureImport.h"

#include "authoring/editor/DataFolder.h"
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

/// Why an import failed, by the id of the text that tells the author, and the numbers that the text takes. It is put
/// into words by `Explained`, on the frame loop: the texts may not be read on the converting thread.
struct Refusal {
    // An id rather than the text itself, so that it can be thrown on either thread.
    std::string textID;
    std::vector<long long> numbers = {};
};

/// Runs what may be refused, and turns a refusal into an `Error`.
template <typename Step>
auto Explained(Step step) {
    try {
        return step();
    } catch (const Refusal& refusal) {
        const std::vector<long long>& numbers = refusal.numbers;
        // A refusal carries no number, one or three. A text with two would need its own case,
        // since at(2) would throw std::out_of_range here.
        switch (numbers.size()) {
        case 0: throw Error(Localize(refusal.textID));
        case 1: throw Error(Localize(refusal.textID, numbers[0]));
        default: throw Error(Localize(refusal.textID, numbers.at(0), numbers.at(1), numbers.at(2)));
        }
    }
}

/// Runs one step of an import. Its error goes to the log, and the author is told `textID`.
template <typename Step>
auto OrFail(std::string_view textID, Step step) {
    // Refusal does not derive from std::exception, so one thrown by a nested step passes through
    // here unchanged. That lets an inner step name a more precise text than the outer one.
    try {
        return step();
    } catch (const std::exception& error) {
        Log::Warning("Conversion failed: {}", error.what());
        throw Refusal{std::string(textID)};
    }
}

Bytes ReadPng(const fs::path& file) {
    // A FIFO or a device would never end.
    std::error_code error;
    // A path whose status cannot be had, or that does not exist, passes this test and is left to
    // the read below. A folder is refused here along with the devices.
    if (const fs::file_status status = fs::status(file, error); fs::exists(status) && !fs::is_regular_file(status)) {
        Log::Warning("Conversion failed: '{}' is not a regular file", file.string());
        throw Refusal{"editor-error-not-a-file"};
    }
    Bytes data = OrFail("editor-error-unreadable", [&] { return ReadFile(file, MAX_IMPORT_FILE_SIZE); });
    // The converter goes by a file's content, and some of the formats it knows are scripts.
    OrFail("editor-error-not-png", [&] {
        if (!IsPng(data))
            throw std::runtime_error(fmt::format("'{}' is not a PNG file", file.string()));
    });
    // Asks for the dimensions alone, so that the limit is checked before any pixels are decoded.
    const Vec2i size = OrFail("editor-error-conversion", [&] { return ReadImageSize(data); });
    if (std::max(size.x, size.y) > MAX_IMPORT_SIDE) {
        Log::Warning("Conversion failed: '{}' is {} x {} pixels", file.string(), size.x, size.y);
        // The text takes three numbers: width, height and the largest side allowed.
        throw Refusal{"editor-error-too-large", {size.x, size.y, MAX_IMPORT_SIDE}};
    }
    return data;
}

// Compares the files themselves and not the spelling of their paths, so a link to the target
// counts as the target. A target that does not exist yet gives false, and the import goes ahead.
bool IsSameFile(const fs::path& a, const fs::path& b) {
    std::error_code ignored;
    return fs::equivalent(a, b, ignored);
}

/// Throws `Refusal`.
Bytes ConvertPng(std::string_view png, int quality, const std::stop_token& stop) {
    return OrFail("editor-error-conversion", [&]() -> Bytes {
        // The converter reads meaning into brackets, colons and more in a name, so it sees only names of ours.
        const TemporaryFolder folder;
        const fs::path input = fs::absolute(folder / "Picture.png");
        const fs::path output = fs::absolute(folder / "Picture.webp");
        WriteFile(input, png);
        // Only what RunProgram throws is told as a missing converter. A converter that ran and
        // failed is judged by its result below.
        const ProgramResult result = OrFail("editor-error-no-converter", [&] {
            return RunProgram({"convert", input, "-quality", std::to_string(quality), "-define", "webp:method=6",
                               "-define", "webp:image-hint=photo", "-define", "webp:auto-filter=true", output},
                              conversionTimeLimit, stop);
        });
        // Tested before the general failure, so that the author learns of the time limit and its
        // length in seconds, 300 by default.
        if (result.timedOut) {
            Log::Warning("Conversion failed: the converter was stopped after {} s", conversionTimeLimit.count());
            throw Refusal{"editor-error-too-slow", {conversionTimeLimit.count()}};
        }
        // Asks the token and not the result, so the output is dropped even if the converter
        // finished just before the stop.
        if (stop.stop_requested()) {
            // Nobody waits for the outcome.
            Log::Info("The conversion was given up");
            throw Refusal{"editor-error-conversion"};
        }
        // The converter's own messages reach the log through the enclosing OrFail, while the
        // author gets the general conversion text.
        if (!result.succeeded())
            throw std::runtime_error(result.errors);
        // The limit is the game's for a finished picture, not the larger one for imported files.
        Bytes webp = ReadFile(output, AssetBundleManager::MAX_PICTURE_SIZE);
        // The converter may also write what the game would refuse, such as a picture that is too large.
        DecodeImage(webp);
        return webp;
    });
}

// The picture is shrunk here and encoded as PNG again, because ConvertPng hands its input to the
// converter under a .png name. The shrinking has its own OrFail, as it runs before ConvertPng is
// entered.
Bytes MakeThumbnail(std::string_view png, const std::stop_token& stop) {
    const auto shrink = [&] { return EncodePng(Resample(DecodeImage(png), Vec2i(THUMBNAIL_SIZE))); };
    return ConvertPng(OrFail("editor-error-conversion", shrink), THUMBNAIL_IMAGE_COMPRESSION_QUALITY, stop);
}

} // namespace

std::optional<fs::path> SelectImage() {
    auto& preferences = Shared<Preferences>();
    // Stores the data folder's root on first use, so that the preference has a value when it is
    // dereferenced below.
    if (!preferences.GetString(FOLDER_PREFERENCE))
        preferences.SetString(FOLDER_PREFERENCE, DataFolder::instance().root);
    const FileDialog::Request request{Localize("editor-select-image"), *preferences.GetString(FOLDER_PREFERENCE),
                                      Localize("editor-image-files"), "png"};
    auto chosen = Explained(
        [&] { return OrFail("editor-error-no-dialog", [&] { return Shared<FileDialog>().ChooseFile(request); }); });
    // Cancelling leaves the remembered folder as it was.
    if (chosen)
        preferences.SetString(FOLDER_PREFERENCE, fs::absolute(*chosen).parent_path());
    return chosen;
}

// Blocks until the converter ends. The default token has no stop state, so without one from the
// caller only the time limit cuts it short.
Bytes Convert(std::string_view png, int quality, std::stop_token stop) {
    return Explained([&] { return ConvertPng(png, quality, std::move(stop)); });
}

Import::Import(Work work, Write write) : m_write(std::move(write)) {
    // The packaged task catches whatever the work throws and keeps it in the future. Its future
    // must be taken before the task is moved into the thread, and jthread passes its own stop
    // token as the argument.
    std::packaged_task<FileSet(std::stop_token)> task(std::move(work));
    m_files = task.get_future();
    m_thread = std::jthread(std::move(task));
}

// A wait of zero seconds only polls. It needs a future that still has its state, so it must not be
// called after Finish.
bool Import::done() const {
    return m_files.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Import::Finish() {
    // If the work failed, get rethrows its refusal before m_write is entered, so nothing is
    // written. It also empties the future, which makes this a one-time call.
    Explained([&] { m_write(m_files.get()); });
}

std::unique_ptr<Import> StartImport(const fs::path& source, const WorldProperties& world, const std::string& name,
                                    int quality) {
    const fs::path folder = DataFolder::instance().GetSourceFolder(world);
    const std::string file = name + ".bytes";
    if (IsSameFile(source, folder / file))
        return nullptr;
    // Both lambdas capture copies, because they outlive this call and its reference parameters.
    return std::make_unique<Import>(
        [=](const std::stop_token& stop) {
            return FileSet{{file, ConvertPng(ReadPng(source), quality, stop)}};
        },
        [=](const FileSet& files) {
            OrFail("editor-error-unwritable", [&] { WriteFileAtomically(folder / file, files.at(file)); });
            Log::Info("Imported image: {} -> {}", source.string(), (folder / file).string());
        });
}

// Gives no extension; whoever reads the file from disk adds ".bytes".
std::string GetWeeklyImagePath(const WorldProperties& world) {
    return fmt::format("{}/{}", world.sourcePath, WeeklyBoard::PICTURE_NAME);
}

std::unique_ptr<Import> StartWeeklyImport(const fs::path& source, const WorldProperties& world) {
    const fs::path folder = DataFolder::instance().GetSourceFolder(world);
    const std::string large = fmt::format("{}.bytes", WeeklyBoard::PICTURE_NAME);
    // The world must have a weekly puzzle: value throws std::bad_optional_access otherwise, which
    // is not an Error.
    const std::string thumbnail = world.weeklyPuzzle.value().GetThumbnailName() + ".bytes";
    if (IsSameFile(source, folder / large))
        return nullptr;
    return std::make_unique<Import>(
        [=](const std::stop_token& stop) {
            // Both pictures come from this one read, so they match even if the source changes
            // meanwhile. The time limit holds for each conversion, so at 300 s the two may take up
            // to 600 s.
            const Bytes png = ReadPng(source);
            return FileSet{{large, ConvertPng(png, LARGE_IMAGE_COMPRESSION_QUALITY, stop)},
                           {thumbnail, MakeThumbnail(png, stop)}};
        },
        [=](const FileSet& files) {
            // Reached only when both conversions succeeded, so a failed thumbnail leaves the large
            // picture untouched too.
            OrFail("editor-error-unwritable", [&] { ReplaceFiles(folder, files); });
            Log::Info("Copied image: {} -> {}", source.string(), (folder / large).string());
            Log::Info("Thumbnail saved to '{}'", (folder / thumbnail).string());
        });
}

} // namespace authoring::PictureImport
