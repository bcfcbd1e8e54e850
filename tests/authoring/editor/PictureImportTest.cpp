/*
 * Imports pictures into the editor through the real converter or through shell scripts that take
 * its place on the PATH. Most tests choose a file, start the import, and then compare the
 * notification, the picture shown and the bytes at the destination. A failed or abandoned import
 * must leave the last two as they were. The remaining test runs the desktop's file dialog against
 * a scripted zenity.
 */
#include "authoring/editor/PictureImport.h"

#include "authoring/editor/widgets/ImageEditor.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/Texture.h"
#include "platform/Preferences.h"
#include "platform/dialogs/FileDialog.h"
#include "support/HostileInputs.h"
#include "support/LogWatch.h"
#include "support/TestEditor.h"
#include "support/outside/Eventually.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <thread>

using namespace engine;
using support::HasColor;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace {

constexpr Color32 RED{200, 30, 30, 255};
constexpr Color32 GREEN{30, 200, 30, 255};

class PictureImportTest : public testing::Test, public support::TestEditor {
protected:
    // The PATH and the time limit belong to the whole process, so a change left behind would reach
    // later tests. Both were saved when the fixture was built, before a test could alter them.
    ~PictureImportTest() override {
        setenv("PATH", m_path.c_str(), 1);
        authoring::PictureImport::conversionTimeLimit = m_timeLimit;
    }

    /// Leaves no other program on the PATH.
    void InstallOnly(const std::string& program, const std::string& script) const {
        // The scripts can use shell built-ins, but must name other programs in full, as in
        // /bin/sleep, because the PATH holds nothing else.
        WriteFile(checkout / "bin" / program, "#!/bin/sh\n" + script);
        fs::permissions(checkout / "bin" / program, fs::perms::owner_all);
        setenv("PATH", (checkout / "bin").c_str(), 1);
    }

    bool Shows(Color32 color) const {
        return HasColor(*Get("ImageEditor").Require<authoring::ImageEditor>().texture()->pixels(), color);
    }

    const fs::path destination = dataFolder / "Basic/gettingStarted/Image001.bytes";

private:
    const std::string m_path = getenv("PATH");
    const std::chrono::seconds m_timeLimit = authoring::PictureImport::conversionTimeLimit;
};

TEST_F(PictureImportTest, AFileNameIsOnlyAFileName) {
    const puzzle::ImageProperties placement = editor().level()->image;
    Color32 color = RED;
    // These names hold quotes, shell substitutions, a frame index, a format prefix, a leading dash
    // and a wildcard, which a shell or ImageMagick would act on if they were passed on as they
    // are.
    for (const char* name :
         {"it's \"a\" $(picture) `x`;.png", "frames[2].png", "xc:blue.png", "-version", "@%d*\\.png"}) {
        // Gives each file its own blue, from 70 up to 230, so a picture left over from the
        // previous name cannot pass.
        color.b += 40;
        ChoosePicture(color, name);
        TapAndConvert("ButtonImageLoad");
        EXPECT_TRUE(Shows(color)) << name;
    }
    EXPECT_EQ(Get("ImageEditor").Require<authoring::ImageEditor>().image(), placement);
    EXPECT_EQ(editor().imageSize(), fs::file_size(destination));

    // Overwrites the file chosen last, so the reload must read it again to show green.
    WriteFile(checkout / "@%d*\\.png", EncodePng(Bitmap(8, 8, GREEN)));
    TapAndConvert("ButtonImageReload");
    EXPECT_TRUE(Shows(GREEN));
    // Once the imported file itself is the source, there is nothing to reload from.
    Choose(destination);
    TapAndConvert("ButtonImageLoad");
    TapAndConvert("ButtonImageLoad");
    EXPECT_FALSE(Find("ButtonImageReload"));

    Restart();
    EXPECT_TRUE(Shows(GREEN));
    EXPECT_EQ(Shared<platform::Preferences>().GetString("EditorImagePath"), destination.parent_path());
}

TEST_F(PictureImportTest, AFailureIsExplainedAndKeepsTheOldPicture) {
    ChoosePicture(RED);
    TapAndConvert("ButtonImageLoad");
    const Bytes old = ReadFile(destination);
    // Marks where this test's share of the log starts, as the first import logs a success that the
    // final check must not see.
    const std::size_t logged = support::LoggedText().size();
    const auto expectFailure = [&](std::string_view content, const std::string& reason) {
        support::ExpectWarning("Conversion failed: ");
        // Empty content leaves the path alone, which serves for a missing file and for the pipe
        // and link made below.
        if (!content.empty())
            WriteFile(checkout / "New.png", content);
        Choose(checkout / "New.png");
        TapAndConvert("ButtonImageLoad");
        EXPECT_EQ(TextOf("NotificationText"), "Import failed");
        EXPECT_THAT(TextOf("NotificationDetail"), HasSubstr(reason));
        EXPECT_EQ(ReadFile(destination), old) << reason;
        EXPECT_TRUE(Shows(RED)) << reason;
    };
    const Bytes png = EncodePng(Bitmap(8, 8, GREEN));
    expectFailure("", "cannot be read");
    expectFailure("<svg width='8' height='8'/>", "not a PNG");
    // Forty bytes cover the PNG signature and the header, 33 in all, so the file passes as a PNG
    // and fails only in the converter.
    expectFailure(png.substr(0, 40), "could not be converted");
    // The empty loop leaves the last argument in output. The script writes rubbish there and
    // reports success, so the exit status alone must not be believed.
    InstallOnly("convert", "for output; do :; done; echo nonsense > \"$output\"");
    expectFailure(png, "could not be converted");
    // Prints its arguments as an error, which puts the command line in the log for the check at
    // the end. The slider's 0.8 should appear there as quality 80.
    InstallOnly("convert", "echo \"$@\" >&2; exit 1");
    Slide("QualitySlider", 0.8f);
    expectFailure(png, "could not be converted");
    // One that hangs is stopped, with the author told why, rather than freeze the editor.
    InstallOnly("convert", "exec /bin/sleep 600");
    authoring::PictureImport::conversionTimeLimit = std::chrono::seconds(1);
    expectFailure(png, "took more than 1 seconds, so it was stopped");
    fs::remove(checkout / "bin/convert");
    expectFailure(png, "Install ImageMagick");

    // Each of these once hung the editor or took gigabytes, before any converter was needed.
    fs::remove(checkout / "New.png");
    // Opening a pipe that has no writer would block for good.
    ASSERT_EQ(mkfifo((checkout / "New.png").c_str(), 0600), 0);
    expectFailure("", "not an ordinary file");
    fs::remove(checkout / "New.png");
    // This device never ends, so reading it whole would never finish.
    fs::create_symlink("/dev/zero", checkout / "New.png");
    expectFailure("", "not an ordinary file");
    fs::remove(checkout / "New.png");
    expectFailure(support::MakeLargePng(8192), "8192 × 8192 pixels");

    const std::string log = support::LoggedText().substr(logged);
    EXPECT_THAT(log, Not(HasSubstr("Imported")));
    EXPECT_THAT(log, HasSubstr(".png -quality 80 -define webp:method=6 -define webp:image-hint=photo "
                               "-define webp:auto-filter=true /"));
}

TEST_F(PictureImportTest, APhotographAtTheLargestSideIsConvertedWhileTheEditorGoesOn) {
    const int side = authoring::PictureImport::MAX_IMPORT_SIDE;
    WriteFile(checkout / "Photograph.png", support::MakeNoisyPng(side));
    // Noise hardly compresses, which makes the conversion slow enough to watch.
    Choose(checkout / "Photograph.png");
    Tap("ButtonImageLoad");
    const SceneObject& spinner = Get("ImportWorking/Spinner");
    const float startAngle = spinner.rotation();
    int framesWhileConverting = 0;
    bool spun = false;
    while (Find("ImportWorking")) {
        EXPECT_EQ(TextOf("WorkingText"), "Converting the picture…");
        Step();
        ++framesWhileConverting;
        spun |= spinner.rotation() != startAngle;
        // At 5 milliseconds a frame, the hundred frames wanted below take at least half a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A conversion of this size takes seconds, in which the editor draws hundreds of frames.
    EXPECT_GT(framesWhileConverting, 100);
    EXPECT_TRUE(spun);
    EXPECT_EQ(Get("ImageEditor").Require<authoring::ImageEditor>().texture()->size(), Vec2i(side));
    EXPECT_EQ(editor().imageSize(), fs::file_size(destination));
}

TEST_F(PictureImportTest, AConversionGivenUpStopsTheConverterAndKeepsTheOldPicture) {
    ChoosePicture(RED);
    TapAndConvert("ButtonImageLoad");
    const Bytes old = ReadFile(destination);
    // The script notes its process ID beside itself, and exec keeps that ID for the sleep, so the
    // check below follows the process that has to stop.
    InstallOnly("convert", "echo $$ > \"$0.started\"; exec /bin/sleep 600");
    Choose(checkout / "Picture.png");
    Tap("ButtonImageLoad");
    // Escape must not come before the converter runs, or there would be nothing to stop.
    ASSERT_TRUE(support::Eventually([&] { return fs::exists(checkout / "bin/convert.started"); }));
    Key("Escape");
    EXPECT_FALSE(Find("ImportWorking"));
    EXPECT_TRUE(Find("ButtonImageLoad")) << "still in the editor";
    const int converter = std::stoi(ReadFile(checkout / "bin/convert.started"));
    // Signal 0 only asks whether the process exists. One that has ended but not been waited for
    // still counts, so the editor must also collect it.
    EXPECT_TRUE(support::Eventually([&] { return kill(converter, 0) != 0; }, std::chrono::seconds(10)));
    // Gives a late result the chance to arrive and do damage.
    Step(10);
    EXPECT_EQ(ReadFile(destination), old);
    EXPECT_TRUE(Shows(RED));
}

TEST_F(PictureImportTest, AWeeksPictureIsNotReplacedWithoutItsThumbnail) {
    // A folder with something in it takes the name under which the new thumbnail is first written,
    // so the thumbnail fails and the large picture must not appear without it.
    fs::create_directories(dataFolder / "Weekly/2026-W50/ImageThumbnail202650.bytes.new/InTheWay");
    OpenPopup("ButtonWeeklyPuzzle", "levelEditorWeeklyPuzzle");
    support::ExpectWarning("Conversion failed: ");
    ChoosePicture(RED);
    TapAndConvert("ButtonLoadImage");
    EXPECT_THAT(TextOf("WeeklyPuzzleNotificationDetail"), HasSubstr("cannot be written"));
    EXPECT_FALSE(fs::exists(dataFolder / "Weekly/2026-W50/ImageWeeklyLarge.bytes"));
}

TEST_F(PictureImportTest, TheDesktopsDialogGivesTheFileOrNothingOrFails) {
    const auto choose = [] { return platform::DesktopFileDialog().ChooseFile({"Pick", "/a b", "Pictures", "png"}); };
    // Joins the arguments with commas and prints them as if they were the chosen path, which shows
    // exactly what zenity was given.
    InstallOnly("zenity", "IFS=,; echo \"$*\"");
    EXPECT_EQ(choose(), "--file-selection,--title=Pick,--filename=/a b/,--file-filter=Pictures | *.png");
    // A failing exit status means that nothing was chosen, unlike a missing program, which throws.
    InstallOnly("zenity", "exit 1");
    EXPECT_EQ(choose(), std::nullopt);
    fs::remove(checkout / "bin/zenity");
    EXPECT_THROW(choose(), std::runtime_error);
}

} // namespace
