/*
 * Runs the composer on the real content folder, from the parsing of a theme through the casting of
 * its levels to the finished pixels. Themes come from short JSON texts or from the world recipes
 * on disk, and must fail with a message that names the mistake. CastLevel then shows which scene,
 * hero and palette a level gets without painting anything, while Compose paints a request and can
 * report what it drew. The pixel tests rely on equal requests giving equal pictures.
 */
#include "content/pictures/PictureComposer.h"

#include "content/core/Files.h"
#include "content/core/Jobs.h"
#include "content/pictures/Casting.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <set>

using namespace content;
using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class PictureComposerTest : public testing::Test {
protected:
    PictureTheme Theme(std::string_view json) const { return composer.ParseTheme(ParseJson(json)); }

    const std::filesystem::path folder = support::SourceFolder() / "content";
    // Must stay below folder: members are initialised in the order of their declaration, and this
    // one is built from it.
    const PictureComposer composer{folder};
};

/// The part of the picture that is red, in shares with y up.
Rect RedArea(const Bitmap& picture) {
    // Starts inside out, with its least corner at 1 and its greatest at 0, so that the first red
    // pixel sets both corners.
    Rect area{Vec2(1), Vec2(0)};
    // Bitmap rows run downwards, hence the flip: in a picture 100 pixels high, row 0 gives y = 1
    // and row 75 gives 0.25.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y).r > 200 && picture.at(x, y).g < 100)
                area = area.Including(Vec2(x, picture.height - y) / Vec2(picture.size()));
    return area;
}

} // namespace

TEST_F(PictureComposerTest, NamesWhatIsWrongWithATheme) {
    // Each theme is paired with a part of the message it must cause. Weeks may run over the new
    // year: [40, 10] covers week 40 to the last and 1 to 10, so the first week without a scene is
    // 11.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"subjects": "dgo", "backdrops": "meadow"})", "unknown drawing \"dgo\""},
        {R"({"subjects": "dog", "backdrops": "medow"})", "unknown backdrop \"medow\""},
        {R"({"subjects": "dog", "backdrops": "meadow", "palettes": "noon"})", "unknown palette \"noon\""},
        {R"({"subjects": "dog", "scenes": [{"backdrops": "meadow", "prop": ""}]})", "unknown key \"prop\""},
        {R"({"subjects": "fish", "backdrops": "meadow"})", "belongs in the backdrop \"meadow\""},
        {R"({"subjects": "dog fish", "backdrops": "meadow"})", "\"fish\" belongs in none"},
        {R"({"subjects": "dog", "backdrops": "meadow", "weeks": [40, 10]})", "no scene for week 11"},
        {R"({"subjects": "dog", "backdrops": "meadow", "zoom": "far"})", "number"},
        {R"({"subjects": "dog"})", "no backdrops"},
        {R"({"subjects": "dog", "backdrops": "meadow", "sets": "emoji"})", "unknown picture set \"emoji\""},
        // The set lacks the drawing, and another set's must not stand in for it.
        {R"({"subjects": "monarch-butterfly", "backdrops": "forest meadow", "sets": "twemoji"})",
         "the picture sets \"twemoji\" draw none of the subjects in the backdrop \"forest\""},
        {R"({"subjects": "dog", "scenes": [{"backdrops": "meadow"}, {"backdrops": "moor"}]})",
         "unknown backdrop \"moor\""},
        {"null", "expected an object"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Theme(bad.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.second))) << bad.first;
}

TEST_F(PictureComposerTest, SubjectsKeepToTheirHabitatAndScenesToTheirSeason) {
    const PictureTheme theme = Theme(R"({"subjects": "fish dog shark cat", "scenes": [
        {"backdrops": "snow", "weeks": [50, 9]}, {"backdrops": "reef", "weeks": [10, 49]}]})");
    // Two years of levels, one a week: level 0 falls in week 1, and level WEEKS_PER_YEAR is in
    // week 1 again, so the season must hold past the turn of the year.
    for (int level = 0; level < 2 * WEEKS_PER_YEAR; ++level) {
        const int week = level % WEEKS_PER_YEAR + 1;
        const std::string& hero = CastLevel(*theme, level).hero->name;
        // The snow weeks wrap around the new year, so they are joined by "or". Comparing the two
        // truths checks both directions: a dog or cat in the snow weeks, and neither of them in
        // the reef weeks.
        EXPECT_EQ(hero == "dog" || hero == "cat", week >= 50 || week <= 9) << hero << " in week " << week;
    }
}

TEST_F(PictureComposerTest, NeighboringLevelsOfEveryWorldDifferAtAGlance) {
    for (const auto& file : ListFiles(folder / "worlds", ".json")) {
        const Json recipe = ReadJsonInput(file);
        const PictureTheme theme = composer.ParseTheme(recipe.at("picture"));
        Cast previous = CastLevel(*theme, 0);
        for (int level = 1; level < recipe.value("levels", 25); ++level) {
            const Cast cast = CastLevel(*theme, level);
            // Each comparison counts as 0 or 1, so at least two of backdrop, figure and palette
            // must change from one level to the next. A new backdrop with the same figure and
            // palette gives 1 and fails.
            const int changes = (cast.scene->backdrop != previous.scene->backdrop) +
                                (cast.hero->figure != previous.hero->figure) + (cast.palette != previous.palette);
            EXPECT_GE(changes, 2) << file.stem() << " level " << level;
            previous = cast;
        }
    }
}

TEST_F(PictureComposerTest, CountsPosesOfOneDrawingAsOneSubjectAndDealsItFromEverySet) {
    std::map<MainSubject, int> counts;
    for (const MainSubject& subject :
         composer.MainSubjects(Theme(R"({"subjects": "apple-hedgehog hedgehog autumn-hedgehog",
        "backdrops": "meadow forest"})"),
                               24))
        ++counts[subject];
    // The three hedgehog names count as one drawing, so 24 levels dealt over four sets give 24 / 4
    // = 6 for each set.
    const std::map<MainSubject, int> even{{{"fluent-emoji", "hedgehog"}, 6},
                                          {{"fluent-emoji-flat", "hedgehog"}, 6},
                                          {{"noto", "hedgehog"}, 6},
                                          {{"twemoji", "hedgehog"}, 6}};
    EXPECT_EQ(counts, even);

    const auto twemoji =
        composer.MainSubjects(Theme(R"({"subjects": "lion", "backdrops": "savanna", "sets": "twemoji"})"), 3);
    EXPECT_EQ(twemoji, std::vector<MainSubject>(3, {"twemoji", "lion"}));
}

TEST_F(PictureComposerTest, PixelsDependOnTheRequestAloneNotOnThreadsOrWhatWasDrawnBefore) {
    const auto json = R"({"subjects": "dog swan", "hats": "crown", "backdrops": "meadow lake", "finish": "glass"})";
    // Six different requests from one index: the first number runs 0, 1, 2 under seed 0 and then
    // again under seed 1, so i = 4 gives 1 and seed 1.
    const auto request = [](std::size_t i) {
        return PictureRequest{static_cast<int>(i % 3), static_cast<std::uint32_t>(i / 3), {96, 80}};
    };
    const PictureTheme theme = Theme(json);
    std::vector<Bitmap> pictures(6);
    // The jobs share the composer and the theme, but each writes only to its own element of a
    // vector that already has its full size, so the results need no lock.
    RunJobs("", pictures.size(), 4, [&](std::size_t i) { pictures[i] = composer.Compose(theme, request(i)); });

    const PictureComposer another(folder);
    const PictureTheme same = another.ParseTheme(ParseJson(json));
    // Composes in the opposite order on a fresh composer. The index is unsigned, so it is tested
    // before it is lowered: the body sees 5 down to 0 and the loop ends without wrapping.
    for (std::size_t i = pictures.size(); i-- > 0;) {
        EXPECT_TRUE(another.Compose(same, request(i)) == pictures[i]) << i;
        // A count of 1 means that the picture equals only itself, so a composer that ignored the
        // seed would fail here.
        EXPECT_EQ(std::ranges::count(pictures, pictures[i]), 1) << i;
        EXPECT_EQ(pictures[i].size(), Vec2i(96, 80));
    }
    EXPECT_EQ(another.Fingerprint(same), composer.Fingerprint(theme));
    EXPECT_NE(composer.Fingerprint(Theme(R"({"subjects": "dog", "backdrops": "meadow"})")),
              composer.Fingerprint(theme));
}

TEST_F(PictureComposerTest, TheHeroIsLargeButKeepsToTheSafeArea) {
    const PictureTheme theme = Theme(
        R"({"subjects": "tomato", "friends": "penguin", "backdrops": "snow", "palettes": "winter", "props": ""})");
    for (const Rect& safe : {Rect{{0.1f, 0.2f}, {0.5f, 0.7f}}, Rect{{0.4f, 0.25f}, {0.95f, 0.6f}}}) {
        for (std::uint32_t seed = 0; seed < 4; ++seed) {
            const Rect hero = RedArea(composer.Compose(theme, {0, seed, {100, 100}, safe}));
            // The intersection equals the hero only if the hero lies wholly inside. The margin of
            // 0.02 allows two pixels in a picture 100 pixels wide.
            EXPECT_EQ(hero.Intersection(safe.Expanded(0.02f)), hero) << seed;
            EXPECT_GT(hero.width(), 0.3f) << seed;
        }
    }
}

TEST_F(PictureComposerTest, LeavesOutTheDrawingsThatItsWorldHasSpentButTheHero) {
    const PictureTheme theme = Theme(R"({"subjects": "dog", "friends": "cat rabbit", "backdrops": "meadow",
        "props": "toadstools stone", "sets": "noto"})");
    const auto shown = [&](const PictureRequest& request) {
        PictureContents contents;
        composer.Compose(theme, request, &contents);
        std::set<MainSubject> drawings;
        for (const PaintedDrawing& each : contents.drawings)
            if (!each.scenery)
                drawings.insert(each.drawing);
        return drawings;
    };
    for (std::uint32_t seed = 0; seed < 4; ++seed) {
        PictureRequest request{.seed = seed, .size = {128, 128}};
        // Something besides the hero must show at first, or the last check would hold even if
        // spent drawings were never left out.
        ASSERT_GT(shown(request).size(), 1u) << seed;
        request.spent = {{"noto", "dog"}, {"noto", "cat"}, {"noto", "rabbit"}};
        // The argument is composed while only the three animals are spent, so it also returns the
        // props that can still appear. Merging them in leaves the hero as the only drawing to
        // show, although it is spent too.
        request.spent.merge(shown(request));
        EXPECT_EQ(shown(request), (std::set<MainSubject>{{"noto", "dog"}})) << seed;
    }
}
