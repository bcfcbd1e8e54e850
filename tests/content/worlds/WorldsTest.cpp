/*
 * Runs the world builder on a temporary source folder, which holds only the recipes and hand-made
 * level files that a test writes, and checks what lands in a temporary output folder. A test
 * writes its recipes first, builds, and then opens the packed archives or the loose resources.
 * Several tests change the source and build again in the same folders, so their later steps depend
 * on the recipes and output that earlier steps left. A refused world shows as an exception whose
 * text must name both the place and the reason.
 */
#include "content/worlds/Worlds.h"

#include "content/core/Files.h"
#include "content/worlds/WeeklyCover.h"
#include "content/worlds/WorldDesigner.h"
#include "engine/io/Archive.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "puzzle/records/LevelProperties.h"
#include "puzzle/records/WeeklyPuzzleProperties.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

using namespace content;
using namespace engine;
using namespace puzzle;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

namespace {

/// A checkout with the game's backdrops and board shapes, but only the recipes that a test gives it.
class WorldsTest : public testing::Test {
protected:
    WorldsTest() {
        fs::create_directories(source / "content");
        // These are links into the real checkout, so writing below one of them would change the
        // game's own files. The folders for recipes and authored levels are not linked, which is
        // why the helpers below can write there.
        for (const char* name : {"backdrops", "node_modules", "boards.json", "versions.json"})
            fs::create_symlink(support::SourceFolder() / "content" / name, source / "content" / name);
    }

    /// The game's recipe for "pets1" under another id, with a single level unless `changes` says otherwise.
    void WriteRecipe(const std::string& id, const Json& changes = Json::object()) const {
        // Keys are replaced whole, so a "picture" in `changes` drops everything the game's recipe
        // says about pictures. `changes` comes last and can therefore override even the id,
        // leaving the file name as it was.
        Json recipe = ReadJsonInput(support::SourceFolder() / "content/worlds/pets1.json");
        recipe.update({{"id", id}, {"levels", 1}});
        recipe.update(changes);
        WriteFile(source / "content/worlds" / (id + ".json"), WriteJson(recipe));
    }

    void WriteAuthored(const std::string& path, std::string_view bytes) const {
        WriteFile(source / "content/levels" / path, bytes);
    }

    // Reads the bundle from the fixture's own output folder, even after a test has pointed
    // `project.output` elsewhere.
    Archive OpenPacked(const std::string& id) const {
        return Archive::FromFile(output / "resources/AssetBundles" / id);
    }

    // Builds every recipe present, not just the one at fault, so any other broken recipe could
    // fail first and hide the expected message. Both texts must occur in the same exception.
    void ExpectFailure(const std::string& where, const std::string& what) const {
        EXPECT_THAT([&] { BuildWorlds(project); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(where), HasSubstr(what))));
    }

    // Paths are kept relative to `folder`, so that the trees of two different temporary folders
    // can be compared.
    static std::map<fs::path, Bytes> ReadTree(const fs::path& folder) {
        std::map<fs::path, Bytes> files;
        for (const fs::path& file : ListFiles(folder))
            files[file.lexically_relative(folder)] = ReadFile(file);
        return files;
    }

    const Json ONE_WEEK{{"mode", "weekly"}, {"weeks", "2026-W53..2026-W53"}};
    TemporaryFolder source;
    TemporaryFolder output;
    // Declared after the two folders because members are initialised in this order and it needs
    // their paths.
    Project project{source.path(), output.path(), 3};
};

TEST_F(WorldsTest, GivesTheSameBytesOnAnyNumberOfThreads) {
    WriteRecipe("gettingStarted", {{"levels", 2}});
    WriteRecipe("candy1");
    WriteRecipe("weekly", ONE_WEEK);
    // The result counts the worlds that were built, not those found up to date.
    EXPECT_EQ(BuildWorlds(project), 3u);
    const auto first = ReadTree(output.path());

    const TemporaryFolder again;
    // An empty output folder forces a full second build; in the old one the worlds would be up to
    // date and nothing would be compared.
    project.output = again.path();
    project.threads = 1;
    BuildWorlds(project);
    EXPECT_TRUE(ReadTree(again.path()) == first);
}

TEST_F(WorldsTest, BuildsAgainOnlyWhatChanged) {
    WriteRecipe("pets1");
    WriteRecipe("candy1");
    const fs::path download = output / "site/lumbrix/live/bundles/android/candy1";
    EXPECT_EQ(BuildWorlds(project), 2u);
    EXPECT_EQ(BuildWorlds(project), 0u);

    WriteRecipe("pets1", {{"levels", 2}});
    EXPECT_EQ(BuildWorlds(project), 1u);
    EXPECT_TRUE(OpenPacked("pets1").Contains("Level002.json"));
    // The list shared by all worlds has to follow as well, though one world alone was rebuilt:
    // with two levels in pets1, the second entry's threshold is 2.
    EXPECT_EQ(ReadJsonInput(output / "resources/Levels/Basic/Levels.json")["worlds"][1]["starThreshold"], 2);

    // `remove` returns false for a missing file, so this also proves that the path is right; with
    // a wrong path the check at the end that the download is gone would pass for nothing.
    ASSERT_TRUE(fs::remove(download));
    EXPECT_EQ(BuildWorlds(project), 1u);

    fs::remove(source / "content/worlds/candy1.json");
    // Nothing is left to build, yet the output of the deleted recipe has to go: its download
    // disappears and a single icon, that of pets1, remains.
    EXPECT_EQ(BuildWorlds(project), 0u);
    EXPECT_FALSE(fs::exists(download));
    EXPECT_EQ(ListFiles(output / "resources/Textures/WorldIcons", ".webp").size(), 1u);
}

/// A picture with detail everywhere.
Bytes Checkered() {
    // Squares are four pixels wide: at x = 4, y = 0 the sum is 1 + 0, which is odd, so the pixel
    // is black.
    Bitmap bitmap(64, 64, WHITE);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if ((x / 4 + y / 4) % 2)
                bitmap.at(x, y) = BLACK;
    return EncodeWebpLossless(bitmap);
}

TEST_F(WorldsTest, PrefersHandAuthoredFilesAndChecksThem) {
    WriteRecipe("pets1");
    WriteRecipe("weekly", ONE_WEEK);
    LevelProperties level;
    // The name has no extension; it stands for Mine.bytes in the same folder.
    level.image.path = "Mine";
    const Bytes picture = Checkered();
    WriteAuthored("Basic/pets1/Level001.json", WriteJson(level.Serialize()));
    WriteAuthored("Basic/pets1/Mine.bytes", picture);
    WriteAuthored("Weekly/2026-W53/ImageThumbnail202653.bytes", picture);
    BuildWorlds(project);
    EXPECT_EQ(LevelProperties::Deserialize(ParseJson(OpenPacked("pets1").Read("Level001.json"))).image.path, "Mine");
    EXPECT_EQ(OpenPacked("pets1").Read("Mine.bytes"), picture);
    EXPECT_EQ(ReadFile(output / "resources/Levels/Weekly/2026-W53/ImageThumbnail202653.bytes"), picture);

    // An evenly white picture gives a piece nothing to show, so the level that was accepted above
    // is now refused.
    WriteAuthored("Basic/pets1/Mine.bytes", EncodeWebp(Bitmap(8, 8, WHITE), 50));
    ExpectFailure("pets1: Level001.json", "piece 0 shows too little of the picture");
    fs::remove(source / "content/levels/Basic/pets1/Mine.bytes");
    ExpectFailure("pets1: Level001.json", "no picture \"Mine\"");
    // Mine.bytes is still missing at this point, so the expected message also shows that the
    // palette fault is reported in spite of that.
    level.pieces[0].palette = {17, 0};
    WriteAuthored("Basic/pets1/Level001.json", WriteJson(level.Serialize()));
    ExpectFailure("pets1: Level001.json", "not inside the palette");

    // A picture of its own under a level that the builder makes is looked at too.
    fs::remove_all(source / "content/levels/Basic");
    WriteAuthored("Basic/pets1/Image001.bytes", EncodeWebp(Bitmap(8, 8, WHITE), 50));
    ExpectFailure("pets1: Level001.json", "shows too little of the picture");

    fs::remove_all(source / "content/levels/Basic");
    // The archive still comes from the first build of this test, as the later ones threw. Putting
    // the second level in the place of the first leaves part of the week's shared board without
    // pieces.
    WriteAuthored("Weekly/2026-W53/Level001.json", OpenPacked("2026-W53").Read("Level002.json"));
    ExpectFailure("2026-W53", "do not cover the weekly board");
}

TEST_F(WorldsTest, NamesTheRecipeThatIsWrong) {
    // Each row spoils one thing in an otherwise valid recipe. The last asks for a week 53 in a
    // year that has only 52 ISO weeks, unlike the year in `ONE_WEEK`.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"pets1", R"({"id": "pets2"})", "must be \"pets1\""},
        {"pets1", R"({"level": 3})", "unknown key \"level\""},
        {"pets1", R"({"difficulty": 11})", "from 1 to 10"},
        {"elsewhere", "{}", "on the map"},
        {"weekly", R"({"mode": "weekly", "weeks": "2027-W50..2027-W53"})", "ISO weeks"},
    };
    for (const auto& [id, changes, message] : cases) {
        // Without this, the wrong recipe of the row before would still be there and could fail the
        // build first.
        fs::remove_all(source / "content/worlds");
        WriteRecipe(id, ParseJson(changes));
        ExpectFailure(id + ".json", message);
    }
}

/// The mean difference between neighbouring pixels at a coarse scale, where grain does not count: how much a picture
/// shows of shapes rather than colours.
float Detail(const Bitmap& picture) {
    const Bitmap bitmap = Resample(picture, Vec2i(32));
    float sum = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 1; x < bitmap.width; ++x)
            sum += static_cast<float>(std::abs(bitmap.at(x, y).g - bitmap.at(x - 1, y).g));
    // Each row of 32 pixels has 31 neighbouring pairs, so the sum is divided by 32 * 31 = 992. A
    // picture of one colour gives 0. Only the green channel is compared.
    return sum / static_cast<float>(bitmap.height * (bitmap.width - 1));
}

TEST_F(WorldsTest, CoversTheDaysToComeWithFrostedGlass) {
    WriteRecipe("weekly", ONE_WEEK);
    BuildWorlds(project);
    const auto resource = [&](const std::string& name) {
        return DecodeImage(ReadFile(output / "resources" / GetPictureFileName(name)));
    };
    const WeeklyPuzzleProperties week{2026, 53, "Levels/Weekly/2026-W53/ImageThumbnail202653"};
    const Bitmap picture = resource(week.thumbnail);
    const Bitmap later = resource(week.GetCover(false));
    const Bitmap next = resource(week.GetCover(true));
    // The sheen on the glass is the same on every cover; only what shows through it can give the picture away.
    const float glass = Detail(DrawWeeklyCover(Bitmap(64, 64, Color32{128, 128, 128, 255}), {28, 64, 150}));
    // What shows through beyond the sheen must stay below a quarter of the picture's own detail:
    // with 12 for the picture and 1 for the glass, a cover at 3.9 passes and one at 4 does not.
    EXPECT_GT(Detail(picture), 4 * (Detail(later) - glass)) << glass;
    EXPECT_GT(Detail(picture), 4 * (Detail(next) - glass)) << glass;
    // The next day's cover is violet, the later days' blue.
    const Color32 middle = next.at(128, 128);
    // Red tells violet from blue. The plus sign in the message turns the byte into an int, which
    // prints as a number rather than a character.
    EXPECT_GT(middle.r, later.at(128, 128).r + 40) << +middle.r;
}

TEST_F(WorldsTest, RefusesAWorldWhoseSubjectRecursTooOften) {
    // Two subjects in two sets make four drawings. Eight levels can show each of them twice,
    // exactly a quarter, but a ninth level forces one of them to a third showing.
    const Json picture{{"subjects", "dog cat"}, {"backdrops", "meadow"}, {"sets", "noto twemoji"}};
    WriteRecipe("pets1", {{"levels", 8}, {"picture", picture}});
    BuildWorlds(project);
    WriteRecipe("pets1", {{"levels", 9}, {"picture", picture}});
    ExpectFailure("pets1", "3 of 9 pictures show noto/dog, more than one in 4");
}

TEST_F(WorldsTest, RefusesAWorldWhoseHeroesComeBackInTheSameShot) {
    // Four small heroes in one backdrop have five shots each, and so at most twenty levels.
    const Json picture{{"subjects", "dog cat rabbit hamster"}, {"backdrops", "meadow"}, {"sets", "noto"}};
    // Dealt evenly, 24 levels show each of the four heroes 6 times, which is just a quarter. The
    // limit on recurring subjects can thus be met, and the repeated shot is what fails.
    WriteRecipe("pets1", {{"levels", 24}, {"picture", picture}});
    ExpectFailure("pets1", "both show");
}

TEST_F(WorldsTest, RefusesAWorldThatShowsItsHeroAgainInTheSamePlace) {
    // The bouquet holds its hero in the middle, where four sets' dogs cannot all be of sizes different enough.
    const Json picture{
        {"subjects", "dog"}, {"backdrops", "bouquet"}, {"sets", "noto twemoji fluent-emoji fluent-emoji-flat"}};
    // The four sets give four different drawings, each in one picture of four, so the quarter rule
    // holds and only the likeness of the pictures can stop the build.
    WriteRecipe("pets1", {{"levels", 4}, {"picture", picture}});
    ExpectFailure(
        "pets1: Level003.json: no picture tried was fit to keep",
        "is a near-copy of Level002.json's: fluent-emoji/dog and twemoji/dog in about the same place and size");
}

TEST_F(WorldsTest, RefusesAWorldThatShowsABackdropsOwnDrawingInMoreThanAQuarterOfItsPictures) {
    // A meadow with a well of its own, which it draws in every picture.
    fs::remove(source / "content/backdrops");
    // A real folder takes the place of the link, with links for its entries, so that the new scene
    // can be written without touching the game's own backdrops.
    fs::create_directories(source / "content/backdrops/scenes");
    const fs::path backdrops = support::SourceFolder() / "content/backdrops";
    for (const fs::path& entry : fs::directory_iterator(backdrops))
        if (entry.filename() != "scenes")
            fs::create_symlink(entry, source / "content/backdrops" / entry.filename());
    for (const fs::path& scene : fs::directory_iterator(backdrops / "scenes"))
        fs::create_symlink(scene, source / "content/backdrops/scenes" / scene.filename());
    Json meadow = ReadJsonInput(backdrops / "scenes/meadow.json");
    const Json well =
        ParseJson(R"({"svg": "<rect x='74' y='52' width='12' height='14' fill='{any}'/>", "drawing": "well"})");
    // The place matters: the layer lands at index 3, where it is replaced further down.
    meadow["layers"].insert(meadow["layers"].begin() + 3, well);
    WriteFile(source / "content/backdrops/scenes/well.json", WriteJson(meadow));

    const Json picture{{"subjects", "dog cat"}, {"backdrops", "well"}, {"sets", "noto"}};
    WriteRecipe("pets1", {{"levels", 2}, {"picture", picture}});
    // A quarter of two pictures is less than one, yet one showing is allowed. The first level uses
    // it up, and the scene leaves the second no way to avoid the well.
    ExpectFailure("pets1: Level002.json: no picture tried was fit to keep",
                  "it would show well/well in more than 1 of the world's 2 pictures");
    // In a choice with another drawing, the well gives way to it.
    const Json pond = ParseJson(R"({"svg": "<circle cx='80' cy='60' r='7' fill='{any}'/>", "drawing": "pond"})");
    // The recipe stays as it was; the scene alone changes, and now each of the two levels can have
    // a different drawing.
    meadow["layers"][3] = Json{{"oneOf", Json::array({well, pond})}};
    WriteFile(source / "content/backdrops/scenes/well.json", WriteJson(meadow));
    EXPECT_NO_THROW(BuildWorlds(project));
}

TEST_F(WorldsTest, WritesAContactSheetAndNothingElse) {
    WriteRecipe("pets1");
    WriteContactSheets(project, {"pets1"});
    // The sheet has to be the only file in the whole output folder, so no packed world or list may
    // be written along with it.
    EXPECT_THAT(ListFiles(output.path()), testing::ElementsAre(output / "sheets/pets1.png"));
    EXPECT_THROW(WriteContactSheets(project, {"pets9"}), std::runtime_error);
}

} // namespace
