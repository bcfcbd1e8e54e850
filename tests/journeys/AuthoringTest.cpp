/*
 * Follows levels from the editor to the finished game. The first test makes a level from a
 * picture, saves it, builds its world and plays it in the restarted game; the second remakes a
 * whole week and reads the packed result. Both work in a checkout of their own, whose files pass
 * from the editor to the builder, and steer the editor through its buttons, keys and popups. The
 * order of steps matters, as each mode builds on what the earlier one left.
 */
#include "authoring/editor/widgets/ImageEditor.h"
#include "content/core/Files.h"
#include "content/worlds/Worlds.h"
#include "engine/core/Random.h"
#include "engine/io/Archive.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "meta/weekly/WeeklyPuzzleBoardVisual.h"
#include "puzzle/level/Level.h"
#include "puzzle/worlds/LevelManager.h"
#include "support/Folders.h"
#include "support/TestEditor.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace puzzle;
using foundation::GameMode;
using support::HasColor;
namespace fs = std::filesystem;

namespace {

constexpr Color32 ORANGE{240, 120, 20, 255};

/// Fills `mirror` with links to the files of `folder`.
void MirrorFolder(const fs::path& folder, const fs::path& mirror) {
    // Folders are created for real and only files are linked, so an entry can be replaced in the
    // mirror without touching the original. A link that already exists makes create_symlink throw.
    for (const fs::path& file : content::ListFiles(folder)) {
        const fs::path link = mirror / file.lexically_relative(folder);
        fs::create_directories(link.parent_path());
        fs::create_symlink(file, link);
    }
}

// Combines the test editor with access to the results: the builder's output, the level in the
// scene and the saved files of the week.
class Authoring : public testing::Test, public support::TestEditor {
protected:
    /// Builds the worlds of one recipe from the editor's checkout, and gives the folder of the resources.
    fs::path Build(const std::string& recipeName, const Json& changes) const {
        const fs::path content = support::SourceFolder() / "content";
        // The builder's other inputs are linked into the checkout rather than copied. The links
        // must not exist yet, so Build can run once per checkout.
        for (const char* name : {"backdrops", "node_modules", "boards.json", "versions.json"})
            fs::create_symlink(content / name, checkout / "content" / name);
        Json recipe = content::ReadJsonInput(content / "worlds" / recipeName);
        // Replaces whole top-level entries of the recipe and keeps the rest, for instance only
        // `levels`. The changed recipe is written to the checkout, and the source stays as it was.
        recipe.update(changes);
        WriteFile(checkout / "content/worlds" / recipeName, WriteJson(recipe));
        content::BuildWorlds(content::Project(checkout.path(), checkout / "build", 1));
        return checkout / "build/resources";
    }

    // Searches the scene anew at each call, because a restart or a new preview may replace the
    // level. One must be present, as the result is dereferenced unchecked.
    Level& level() const { return *runtime().scene().FindFirst<Level>(); }

    std::vector<LevelProperties> ReadWeek() const {
        std::vector<LevelProperties> days;
        // Days count from 0 but the file names from 1, so day 6 is read from Level007.json.
        for (int day = 0; day < 7; ++day)
            days.push_back(ReadLevel("Weekly/2026-W50/" + LevelProperties::GetFileName(day)));
        return days;
    }
};

TEST_F(Authoring, ALevelGoesFromAPictureIntoTheGame) {
    // The builder refuses a level with a blank piece.
    ChooseCheckeredPicture(ORANGE, 40);
    TapAndConvert("ButtonImageLoad");
    Tap("ButtonImageReset");
    const auto& picture = Get("ImageEditor").Require<authoring::ImageEditor>();
    // The drag moves the picture by (10, -50), and the scroll then resizes it without changing
    // that offset. The offset passes through screen positions, hence the small tolerance.
    Drag(CellPosition({4, 3}), CellPosition({4, 3}) + Vec2(10, -50));
    Scroll(CellPosition({4, 3}), 2);
    EXPECT_NEAR(glm::distance(picture.image().offset, Vec2(10, -50)), 0, 0.01);
    EXPECT_EQ(picture.image().size, Vec2(430));

    Tap("ButtonBoard");
    Tap("ButtonBoardReset");
    // Five columns of three rows, 15 cells in all, which is the number found in the saved file
    // later.
    for (int column = 2; column <= 6; ++column)
        Drag(CellPosition({column, 2}), CellPosition({column, 4}));
    // The moved picture misses cells at the edge such as Cell2_3 but covers Cell4_3 in the middle.
    // Pieces and preview stay closed until the whole board is covered.
    EXPECT_TRUE(Find("UncoveredWarning") && Find("Cell2_3/Warning") && !Find("Cell4_3/Warning"));
    EXPECT_TRUE(Find("ButtonPiecesDisabled") && Find("ButtonPreviewDisabled"));

    Key("1");
    const Vec2 handle = Get("HandleBottomLeft").worldPosition();
    // Pulls the corner outwards by 60 in both directions, which makes the picture large enough to
    // cover the remaining cells.
    Drag(handle, handle - Vec2(60));
    EXPECT_FALSE(Find("UncoveredWarning"));

    Tap("ButtonPieces");
    OpenPopup("ButtonPiecesSettings", "levelEditorPiecesGeneratorSettings");
    Slide("PieceCountSlider", 2 / 15.0f);
    // Puts the high handle on the low one, so the range shrinks to one count and the text reads 3
    // instead of a span.
    Drag(Get("PieceCountSlider/HighHandle").worldPosition(), Get("PieceCountSlider/LowHandle").worldPosition());
    Slide("FakeSlider", 1);
    EXPECT_EQ(TextOf("PieceCountText"), "3");
    EXPECT_EQ(TextOf("FakeSliderText"), "100%");
    Tap("ButtonConfirm");
    Tap("TogglePiecesAllowSingleTilePieces");
    Tap("ButtonPiecesGenerate");
    EXPECT_EQ(TextOf("PieceCounterText"), "4 pieces");

    Tap("ButtonPreview");
    // The second round shows that a reset after a victory gives an unsolved level that can be won
    // again.
    for (int round = 0; round < 2; ++round) {
        Tap("ButtonPreviewReset");
        ASSERT_FALSE(level().IsSolved());
        Solve();
        WaitUntil([&] { return level().state() == Level::State::COMPLETE; }, "the victory");
    }
    Tap("ButtonPreviewSave");
    EXPECT_EQ(TextOf("NotificationText"), "Level saved");
    EXPECT_EQ(TextOf("LevelName"), "Basic - Getting Started - Level 1*");
    const fs::path file = "Basic/gettingStarted/Level001.json";
    const LevelProperties first = ReadLevel(file);
    EXPECT_THAT(first.id, testing::EndsWith("97331700a0"));
    EXPECT_EQ(first.board.GetCells().size(), 15u);
    EXPECT_EQ(first.tutorial, "");

    // New pieces make the level differ from its file, so saving asks first. Cancel must leave the
    // file untouched, and only the confirmed save gives a level with another id.
    Key("3");
    Tap("ButtonPiecesGenerate");
    Key("4");
    OpenPopup("ButtonPreviewSave", "levelEditorOverwrite");
    Tap("ButtonCancel");
    EXPECT_EQ(ReadLevel(file), first);
    OpenPopup("ButtonPreviewSave", "levelEditorOverwrite");
    Tap("ButtonConfirm");
    const LevelProperties saved = ReadLevel(file);
    EXPECT_NE(saved.id, first.id);
    Key("Escape");
    EXPECT_TRUE(runtime().quitRequested());

    const fs::path bundle = "AssetBundles/gettingStarted";
    const fs::path resources = checkout / "game";
    MirrorFolder(support::BuildFolder() / "resources", resources);
    // The mirror comes first, since the rename then swaps its link for the newly built bundle.
    // Renaming replaces the link itself, not the file it points to.
    fs::rename(Build("gettingStarted.json", {{"levels", 2}}) / bundle, resources / bundle);
    // The options are read at the start, so they are set before Restart, which now opens the game
    // instead of the editor.
    options().game.editor = false;
    options().game.resourceFolder = resources;
    Restart();
    WaitUntil([&] { return CanTap("ButtonAccept"); }, "the question for consent");
    Wait(1);
    Tap("ButtonAccept");
    WaitForScreen("game");
    EXPECT_EQ(state().stars, 0);
    // The level has gone through the file, the builder and the bundle and must come out equal. The
    // orange in its picture shows that the imported image came along.
    EXPECT_EQ(*LevelManager::instance().level(), saved);
    EXPECT_TRUE(HasColor(*level().picture()->pixels(), ORANGE));
    Solve();
    EXPECT_EQ(state().stars, 1);
}

TEST_F(Authoring, AWeekIsImportedCutAndOrderedAndThenPacked) {
    // Looks at both places that show the picture, the board and the photo. They are looked up at
    // each call, so the check still works after a restart.
    const auto showsTheNewPicture = [&] {
        const auto& board = Get("BoardVisual").Require<meta::WeeklyPuzzleBoardVisual>();
        return HasColor(*board.imageMaterial()->textures().at("_MainTex")->pixels(), ORANGE) &&
               HasColor(*Get("Photo/Image").Require<RawImage>().texture()->pixels(), ORANGE);
    };
    OpenLevel(GameMode::WEEKLY, "2026-W50", 0);
    EXPECT_EQ(TextOf("LevelName"), "Weekly - 2026 - Week 50 - Day 1");
    // The key for the image mode must do nothing here: in a weekly level image and board are
    // disabled, and the editor stays with the pieces.
    Key("1");
    EXPECT_TRUE(Find("ButtonImageDisabled") && Find("ButtonBoardDisabled") && Find("PiecesModeControls"));
    const LevelProperties shipped = *editor().level();

    OpenPopup("ButtonWeeklyPuzzle", "levelEditorWeeklyPuzzle");
    EXPECT_EQ(TextOf("WorldDropdown"), "2026 - Week 50 (Dec 7 - Dec 13)");
    ChooseCheckeredPicture(ORANGE, 10);
    TapAndConvert("ButtonLoadImage");
    EXPECT_TRUE(showsTheNewPicture());
    EXPECT_EQ(Get("Photo/Image").Require<RawImage>().texture()->size(), Vec2i(400)) << "the picture, not its thumbnail";

    // About one seed in thirty finds no week.
    runtime().random().Seed(1);
    Tap("ButtonGenerate");
    EXPECT_EQ(TextOf("WeeklyPuzzleNotificationText"), "Please Wait...");
    // The notice is visible before the work is done. The wait lets the generator finish and write
    // its files, which are read next.
    Wait(0.1);
    const auto generated = ReadWeek();
    EXPECT_NE(generated.front(), shipped);

    Tap("ButtonOrderRandom");
    EXPECT_NE(ReadWeek(), generated);
    // Only the order of the seven levels may change; none may be lost, doubled or altered.
    EXPECT_TRUE(std::ranges::is_permutation(ReadWeek(), generated));
    Tap("ButtonOrderAscending");
    const auto sorted = ReadWeek();
    // Ascending means by number of cells, and days of equal size may stand in either order.
    EXPECT_TRUE(std::ranges::is_sorted(sorted, {}, [](const auto& day) { return day.board.GetCells().size(); }));
    EXPECT_TRUE(std::ranges::is_permutation(sorted, generated));
    Key("Escape");
    // The editor must show the new first day, not the level it had open before the week was
    // generated.
    EXPECT_EQ(editor().level(), sorted.front());

    // After a restart the picture can only come from the saved files, no longer from the editor's
    // memory.
    Restart();
    OpenPopup("ButtonWeeklyPuzzle", "levelEditorWeeklyPuzzle");
    EXPECT_TRUE(showsTheNewPicture());
    Key("Escape");
    EXPECT_EQ(state().world, "gettingStarted");

    // The range starts and ends with the same week, so only that one is built. The last day, with
    // the most cells, is expected as Level007.json.
    const fs::path resources = Build("weekly.json", {{"weeks", "2026-W50..2026-W50"}});
    const Archive bundle = Archive::FromFile(resources / "AssetBundles/2026-W50");
    EXPECT_EQ(LevelProperties::Deserialize(ParseJson(bundle.Read("Level007.json"))), sorted.back());
    EXPECT_TRUE(HasColor(DecodeImage(bundle.Read("ImageWeeklyLarge.bytes")), ORANGE));
    // The thumbnail lies outside the bundle, under a name made of year and week, 2026 and 50. It
    // has a size of its own, 512, unlike the 400 of the loaded picture.
    const Bitmap thumbnail = DecodeImage(ReadFile(resources / "Levels/Weekly/2026-W50/ImageThumbnail202650.bytes"));
    EXPECT_EQ(thumbnail.size(), Vec2i(512));
    EXPECT_TRUE(HasColor(thumbnail, ORANGE));
}

} // namespace
