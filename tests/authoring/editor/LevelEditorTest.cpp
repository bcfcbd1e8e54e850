/*
 * Works the level editor through its keys, buttons and popups, and compares the level in memory
 * with the files it writes. The keys 1 to 4 change the mode, with 2 for the board, 3 for the
 * pieces and 4 for the preview. Tests start on the first level of gettingStarted and save into a
 * data folder of their own, so a restart or a step to another level shows what was really stored.
 * Level indices count from 0, while captions and file names count from 1.
 */
#include "authoring/editor/Captions.h"
#include "authoring/editor/Cutting.h"
#include "engine/controls/Button.h"
#include "engine/controls/TextInput.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "foundation/strings/StringManager.h"
#include "platform/shell/Shell.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/Folders.h"
#include "support/LogWatch.h"
#include "support/TestEditor.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"

#include <gmock/gmock.h>

using namespace authoring;
using namespace engine;
using namespace puzzle;
using foundation::GameMode;
using testing::EndsWith;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

class LevelEditorTest : public testing::Test, public support::TestEditor {
protected:
    static const WorldProperties& lastWorld() { return LevelManager::instance().GetWorlds(GameMode::BASIC).back(); }

    // Saves as an author does, by way of the preview. A level that cannot be previewed has to be
    // saved through editor().Save() instead.
    void Save() {
        Key("4");
        Tap("ButtonPreviewSave");
    }
};

TEST(GenerationConstraints, CountRealPiecesAndMeasureAll) {
    const auto piece = [](std::size_t size, bool fake = false) {
        return PieceProperties{.fake = fake, .tileOffsets = std::vector<Vec2i>(size)};
    };
    const PiecesGeneratorParams params{.pieceCountMin = 2, .pieceCountMax = 2, .pieceSizeMin = 1, .pieceSizeMax = 4};
    // Exactly two real pieces are wanted. The second case has one and the third has three, as
    // fakes do not count. Fakes are measured all the same: one of 5 tiles is over the limit of 4,
    // and one of a single tile is refused too, although the minimum is 1.
    const std::pair<std::vector<PieceProperties>, bool> cases[] = {
        {{piece(2), piece(4), piece(3, true)}, true},  {{piece(2), piece(3, true)}, false},
        {{piece(2), piece(2), piece(2)}, false},       {{piece(2), piece(4), piece(5, true)}, false},
        {{piece(2), piece(4), piece(1, true)}, false},
    };
    for (const auto& [pieces, met] : cases)
        EXPECT_EQ(GenerationConstraintsMet(pieces, params), met) << pieces.back().Serialize();
}

TEST_F(LevelEditorTest, ACutFollowsFromTheSeedInItsIDAndTakesOneDraw) {
    // The copy is advanced by one draw and must then equal the editor's generator. However many
    // attempts a cut takes, it may therefore use up just one number of the shared sequence.
    Random expected = runtime().random();
    expected.Bits();
    ASSERT_TRUE(editor().GeneratePieces());
    EXPECT_EQ(runtime().random(), expected);
    const LevelProperties& level = *editor().level();
    EXPECT_EQ(level.id, editor().generatorParams().Serialize());
    // Cutting again from the same board and parameters must give the same pieces, so the ID is
    // enough to repeat a cut.
    EXPECT_EQ(CutWithinConstraints(level.board, editor().generatorParams(), clock())->pieces, level.pieces);
}

TEST_F(LevelEditorTest, AFailedGenerationLeavesTheLevelAndASaveLeavesOutItsTutorial) {
    LevelProperties before = *editor().level();
    // Clears the tutorial in the copy and proves that there was one, so the comparison with the
    // saved file shows that saving dropped it and nothing else.
    ASSERT_NE(std::exchange(before.tutorial, ""), "");
    // One piece of at most two tiles cannot cover this board, so generation is bound to fail.
    editor().generatorParams().pieceCountMin = editor().generatorParams().pieceCountMax = 1;
    editor().generatorParams().pieceSizeMax = 2;
    Key("3");
    OpenPopup("ButtonPiecesGenerate", "levelEditorGenerationFailed");
    Key("Return");
    Save();
    EXPECT_EQ(ReadLevel("Basic/gettingStarted/Level001.json"), before);

    Key("2");
    // Changing a cell leaves the old pieces unfit for the board. The impossible limits still
    // apply, so no new cut can replace them.
    TapAt(CellPosition(before.board.GetCells().front()));
    EXPECT_FALSE(editor().GeneratePieces());
    EXPECT_FALSE(editor().canPreview());
    support::ExpectWarning("Saving failed: the level is not complete");
    EXPECT_FALSE(editor().Save()) << "a board that its pieces do not cover is no level to play";
    // The refused save must leave the earlier file as it was.
    EXPECT_EQ(ReadLevel("Basic/gettingStarted/Level001.json"), before);
}

TEST_F(LevelEditorTest, AFolderThatCannotBeWrittenLosesNothing) {
    // Unlike permissions, a file in the folder's way also stops the superuser.
    WriteFile(dataFolder, "");
    ASSERT_TRUE(editor().GeneratePieces());
    // Kept to show at the end that the cut survived all the refusals.
    const LevelProperties level = *editor().level();
    const auto expectRefusal = [&](const std::string& notification, const std::string& message) {
        EXPECT_EQ(TextOf(notification + "Text"), message);
        EXPECT_THAT(TextOf(notification + "Detail"), HasSubstr("cannot be written"));
    };
    for (const char* warning : {"Conversion failed: ", "Saving failed: ", "could not be written"})
        support::ExpectWarning(warning);
    ChoosePicture(WHITE);
    TapAndConvert("ButtonImageLoad");
    expectRefusal("Notification", "Import failed");
    Save();
    expectRefusal("Notification", "Saving failed");
    Tap("ButtonPreviewOpenFolder");
    expectRefusal("Notification", "Opening failed");
    OpenPopup("ButtonWeeklyPuzzle", "levelEditorWeeklyPuzzle");
    // About one seed in thirty finds no week.
    runtime().random().Seed(1);
    Tap("ButtonGenerate");
    Wait(0.1);
    expectRefusal("WeeklyPuzzleNotification", "Generation failed");
    Tap("ButtonOrderRandom");
    expectRefusal("WeeklyPuzzleNotification", "Saving failed");
    Key("Escape");

    // With the obstacle gone, the same session must be able to save the work it still holds.
    fs::remove(dataFolder);
    std::string opened;
    const auto watch = Shared<platform::Shell>().OnOpened.Subscribe([&](const std::string& path) { opened = path; });
    Tap("ButtonPreviewOpenFolder");
    // Nothing exists at this path after the removal, and equivalent needs an existing folder, so
    // this also proves that the button creates it.
    EXPECT_TRUE(fs::equivalent(opened, dataFolder / "Basic/gettingStarted"));
    Save();
    EXPECT_EQ(ReadLevel("Basic/gettingStarted/Level001.json").Serialize(), level.Serialize());
}

TEST_F(LevelEditorTest, WorkOnADownloadableWorldComesBackEvenWithoutTheDownload) {
    // If the last world were embedded, the test would pass without showing anything about
    // downloads.
    ASSERT_FALSE(lastWorld().embedded);
    const std::string worldID = lastWorld().id;
    OpenLevel(GameMode::BASIC, worldID, 2);
    ChoosePicture(WHITE);
    TapAndConvert("ButtonImageLoad");
    editor().generatorParams().pieceCountMax = 12;
    ASSERT_TRUE(editor().GeneratePieces());
    Save();
    const std::string id = editor().level()->id;
    // Stepping away and back loads the level again. The differing ID in between proves that
    // another level was really open.
    Key("PageUp");
    EXPECT_NE(editor().level()->id, id);
    Key("PageDown");
    EXPECT_EQ(editor().level()->id, id);

    // Points the content server at a local port where no server is expected, so after the restart
    // the level and its picture have to come from the data folder.
    WriteFile(checkout / "Offline.json", R"({"contentServer": "http://127.0.0.1:1"})");
    options().game.settingsFile = checkout / "Offline.json";
    Restart();
    OpenLevel(GameMode::BASIC, worldID, 2);
    EXPECT_EQ(editor().level().value().id, id);
    Key("4");
    EXPECT_TRUE(support::HasColor(*runtime().scene().FindFirst<Level>()->picture()->pixels(), WHITE));
}

TEST_F(LevelEditorTest, ADamagedLevelCanBeMadeAnew) {
    // A lone brace is incomplete JSON, so loading must fail on the step to the second level. The
    // next step shows that the editor can still move on.
    WriteFile(dataFolder / "Basic/gettingStarted/Level002.json", "{");
    support::ExpectWarning("Level002.json");
    Key("PageUp");
    EXPECT_EQ(TextOf("NotificationText"), "Loading failed");
    EXPECT_FALSE(editor().canPreview());
    Key("PageUp");
    EXPECT_THAT(TextOf("LevelName"), EndsWith("Level 3"));

    ChoosePicture(WHITE);
    // Index 1 is the damaged second level. Opening it here starts an import of the picture chosen
    // just before.
    OpenLevel(GameMode::BASIC, "gettingStarted", 1);
    WaitForConversion();
    EXPECT_TRUE(fs::exists(dataFolder / "Basic/gettingStarted/Image002.bytes"));
    Key("2");
    // Three drags down columns 3 to 5, from row 2 to row 4, make a board of three by three cells,
    // since the damaged file gave none.
    for (const int column : {3, 4, 5})
        Drag(CellPosition({column, 2}), CellPosition({column, 4}));
    ASSERT_TRUE(editor().GeneratePieces());
    Save();
    Tap("ButtonConfirm");
    EXPECT_EQ(ReadLevel("Basic/gettingStarted/Level002.json").image.path, "Image002");
}

TEST_F(LevelEditorTest, StepsAroundTheEndsOfTheCatalogue) {
    // Moves the slider away from its usual place, so that the 45 read after the step shows that
    // the quality is not carried over to another level.
    Slide("QualitySlider", 1);
    EXPECT_EQ(TextOf("QualityText"), "100");
    Key("2");
    Key("PageDown");
    EXPECT_EQ(TextOf("NotificationText"), fmt::format("World {}", lastWorld().index + 1));
    // The world may have to load first. Stepping back from the very first level wraps round to the
    // last level of the last world.
    WaitUntil([&] { return editor().place().world == &lastWorld(); });
    EXPECT_EQ(editor().place().index, lastWorld().levelCount - 1);
    EXPECT_EQ(TextOf("QualityText"), "45");

    // One step forward wraps round again to the first level.
    Tap("ButtonNextLevel");
    EXPECT_EQ(TextOf("NotificationText"), "World 001");
    EXPECT_EQ(TextOf("LevelName"), "Basic - Getting Started - Level 1");
}

TEST_F(LevelEditorTest, GeneratedLevelsOpenReadyToPreview) {
    for (const GameMode mode : {GameMode::BASIC, GameMode::DAILY, GameMode::WEEKLY}) {
        LevelPlace place = LevelPlace::First(mode);
        // Seven places from the start of a mode are enough to sample it, and Next gives the
        // following place without the editor's buttons.
        for (int step = 0; step < 7; ++step, place = place.Next()) {
            place.Load([&](const LevelProperties* level) { editor().Load(place, *level); });
            EXPECT_TRUE(editor().canPreview()) << place.file();
        }
    }
}

TEST_F(LevelEditorTest, BrowsingAndTryingANewWorldAreUndoneByEscape) {
    // Moves to index 1, the level that the last Escape has to bring back.
    Key("PageUp");
    OpenPopup("ButtonLevelSelection", "levelEditorLevelSelection");
    EXPECT_EQ(TextOf("LevelDropdown"), "Level 02");
    Select("ModeDropdown", static_cast<int>(GameMode::DAILY));
    EXPECT_EQ(state().world, "bronze");

    OpenPopup("ButtonNewWorld", "levelEditorNewWorld");
    // The level count may be 1 to 100, so 0 and 101 are refused, as are "5x" and an empty field.
    // "Getting Started" would become gettingStarted, which is taken. The valid pair comes last
    // because its text stays in the fields for the Return key below.
    const std::tuple<const char*, const char*, bool> inputs[] = {
        {"", "5", false},        {"Getting Started", "5", false}, {"Forest", "0", false},      {"Forest", "101", false},
        {"Forest", "5x", false}, {"Forest", "", false},           {"Forest Path", "100", true}};
    for (const auto& [id, levelCount, valid] : inputs) {
        Get("IDInputField").Require<TextInput>().SetText(id);
        Get("LevelCountInputField").Require<TextInput>().SetText(levelCount);
        EXPECT_EQ(Get("ButtonCreate").Require<Button>().interactable(), valid) << id << ' ' << levelCount;
    }
    Key("Return");
    EXPECT_THAT(TextOf("RecipeNote"), HasSubstr("content/worlds/forestPath.json"));
    // Escape goes back one popup at a time: first to the selection, still on the world being
    // browsed, then to the level that was open before.
    Key("Escape");
    WaitForPopup("levelEditorLevelSelection");
    EXPECT_EQ(TextOf("WorldDropdown"), "World 01 - Bronze");
    Key("Escape");
    EXPECT_EQ(state().world, "gettingStarted");
    EXPECT_EQ(state().level, 1);
    EXPECT_FALSE(runtime().quitRequested());
}

TEST_F(LevelEditorTest, RecordsRotationsOnlyAmongThePieces) {
    // Seven turns are recorded as 1, so full revolutions are dropped.
    const auto turn = [&] { runtime().scene().FindFirst<Level>()->pieces().front()->Rotate(7); };
    // A turn in the preview is only play and must not reach the level.
    Key("4");
    turn();
    EXPECT_EQ(editor().level()->pieces.front().rotation, 0);
    Key("3");
    turn();
    EXPECT_EQ(editor().level()->pieces.front().rotation, 1);
    Tap("ButtonPiecesResetRotations");
    EXPECT_EQ(editor().level()->pieces.front().rotation, 0);
}

TEST_F(LevelEditorTest, OpensTheCurrentLevelOnRequestAndKeepsItsSettingsToItself) {
    const PointerRouter& router = runtime().input().router();
    ui::ScreenManager::instance().Close();
    EXPECT_TRUE(services::AnalyticsManager::instance().tracking());
    EXPECT_EQ(router.dragThreshold(), PointerRouter::DEFAULT_DRAG_THRESHOLD);
    // Index 3 is the level captioned "Level 4", which the editor must open because of the "edit"
    // parameter.
    LevelManager::instance().LoadLevel(3);
    ui::ScreenManager::instance().SetScreen("levelEditor", {{"edit", true}});
    EXPECT_THAT(TextOf("LevelName"), EndsWith("Level 4"));
    EXPECT_EQ(editor().mode(), LevelEditor::Mode::PREVIEW);
    EXPECT_FALSE(services::AnalyticsManager::instance().tracking());
    // The editor sets a drag threshold of its own, which the check before it was opened shows not
    // to be the default.
    EXPECT_EQ(router.dragThreshold(), 3);

    // Many stars and an hour away could bring up rewards or offers in the game. In the editor no
    // popup may follow.
    profile().player().AddStars(500);
    Pause();
    clock().Advance(3600);
    Resume();
    Wait(1);
    EXPECT_FALSE(state().busy);
    EXPECT_EQ(state().popup, "");
}

TEST_F(LevelEditorTest, SavesIntoTheCheckoutByDefault) {
    // Without a folder of its own the editor falls back to the checkout's content. Only the path
    // is compared, so nothing is written there.
    options().game.dataFolder.clear();
    Restart();
    EXPECT_EQ(editor().path(),
              fs::canonical(support::SourceFolder()) / "content/levels/Basic/gettingStarted/Level001.json");
}

TEST_F(LevelEditorTest, AModeCannotBeEnteredInTheFrameThatLocksIt) {
    Key("2");
    // Both taps are pushed before a frame is run, so they arrive together. The reset makes the
    // level unfit for preview, and the second tap must already respect that.
    for (const char* button : {"ButtonBoardReset", "ButtonPreview"}) {
        const Vec2 point = Get(button).worldRect().center();
        runtime().input().Push(input::PointerDown{point});
        runtime().input().Push(input::PointerUp{point});
    }
    Wait(0.5);
    EXPECT_FALSE(editor().canPreview());
    EXPECT_EQ(editor().mode(), LevelEditor::Mode::BOARD);
}

TEST_F(LevelEditorTest, NamesOddWorldsAndFlagsUnusualPictureSizes) {
    EXPECT_EQ(Captions::OfWorld({.id = "world12"}), "World 01 - World1 2");
    EXPECT_EQ(Captions::OfWorld({.index = 9}), "World 10 - <UNTITLED>");
    // Sizes from 12,000 to 65,000 bytes, both ends included, carry no sign; one byte outside does.
    EXPECT_EQ(Captions::OfImageSize(11999), "<b>11,999</b> \uf071");
    EXPECT_EQ(Captions::OfImageSize(12000), "<b>12,000</b>");
    EXPECT_EQ(Captions::OfImageSize(65000), "<b>65,000</b>");
    EXPECT_EQ(Captions::OfImageSize(65001), "<b>65,001</b> \uf071");
}

TEST_F(LevelEditorTest, EveryTextFitsInEveryLanguage) {
    const auto expectFit = [&] {
        // Gives the new texts a moment to be laid out before they are measured.
        Wait(0.1);
        for (const Node& node : Tree())
            EXPECT_FALSE(node.overflows) << node.path << ": " << *node.text;
    };
    for (const char* language : {"en", "de", "fr", "es"}) {
        foundation::StringManager::instance().LoadLanguage(language);
        for (const char* key : {"1", "2", "3", "4"}) {
            Key(key);
            expectFit();
        }
        auto& popups = ui::PopupManager::instance();
        for (const std::string& name : popups.registry().names()) {
            // Show may decline a popup, and then there is nothing to measure or close.
            if (name.starts_with("levelEditor") && popups.Show(name)) {
                expectFit();
                popups.Close();
            }
        }
    }
}

} // namespace
