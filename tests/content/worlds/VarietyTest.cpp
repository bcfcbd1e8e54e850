#include "content/worlds/Variety.h"

#include "content/core/Project.h"
#include "content/worlds/Standout.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

using namespace content;
using testing::HasSubstr;

namespace {

PictureLook Look(std::string set, std::string figure, std::string backdrop, std::string palette, std::string framing) {
    return {{std::move(set), std::move(figure)}, std::move(backdrop), std::move(palette), std::move(framing)};
}

} // namespace

TEST(Variety, FindsLevelsThatLookAlikeAtAGlance) {
    const PictureLook lion = Look("noto", "lion", "waterfall", "dusk", "close up");
    const PictureLook tiger = Look("noto", "tiger", "jungle", "day", "as it is");
    const std::pair<std::map<int, PictureLook>, const char*> cases[] = {
        // The same hero in the same backdrop, in another set and light but the same shot.
        {{{4, lion}, {9, tiger}, {14, Look("twemoji", "lion", "waterfall", "night", "close up")}},
         "Level005.json and Level015.json both show lion close up in the waterfall"},
        // In another shot but the same light.
        {{{0, lion}, {1, tiger}, {2, Look("noto", "lion", "waterfall", "dusk", "in a wide scene")}},
         "Level001.json and Level003.json both show lion in the waterfall with the palette dusk"},
        // A backdrop that comes back every third level, whatever it shows.
        {{{0, lion},
          {1, tiger},
          {3, Look("noto", "otter", "waterfall", "day", "as it is")},
          {5, Look("noto", "deer", "jungle", "day", "as it is")},
          {6, Look("noto", "heron", "waterfall", "night", "as it is")},
          {9, Look("noto", "frog", "waterfall", "rose", "as it is")}},
         "the waterfall comes back every 3 levels, from Level001.json to Level010.json"},
        // The same hero in another backdrop, and a single backdrop level after level, are fine.
        {{{0, lion}, {1, Look("noto", "lion", "savanna", "dusk", "close up")}}, ""},
        {{{0, lion},
          {1, Look("noto", "otter", "waterfall", "day", "as it is")},
          {2, Look("noto", "heron", "waterfall", "night", "as it is")},
          {3, Look("noto", "frog", "waterfall", "rose", "as it is")}},
         ""},
    };
    for (const auto& [looks, message] : cases)
        EXPECT_EQ(FindLookalikes(looks), message);
}

TEST(Variety, TheShippedRecipesDealLevelsThatAllLookDifferent) {
    const Project project(support::SourceFolder(), support::BuildFolder(), 1);
    const WorldDesigner designer(project);
    for (const WorldPlan& plan : PlanWorlds(project.source / "content/worlds", designer.composer()))
        EXPECT_NO_THROW(CheckVariety(plan, designer.composer(), designer.ReadAuthored(plan))) << plan.world.id;
}

namespace {

using engine::Bitmap;
using engine::Color32;
using engine::Rect;
using engine::Vec2;

constexpr int SIDE = 64;
constexpr Color32 MEADOW{70, 150, 60, 255};

/// A meadow, or another background, with a square hero of `color` at `box`, in pixels, and a friend of its drawing in
/// the corner.
std::pair<Bitmap, PictureContents> Picture(Color32 color, Rect box, std::string figure = "fox",
                                           Color32 background = MEADOW, std::string set = "noto") {
    Bitmap picture(SIDE, SIDE, background);
    PictureContents contents;
    contents.hero.assign(SIDE * SIDE, false);
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y)
        for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
            picture.at(x, y) = color;
            contents.hero[static_cast<std::size_t>(y * SIDE + x)] = true;
        }
    contents.drawings = {{{std::move(set), std::move(figure)}, box}, {{"noto", "owl"}, {Vec2(0), Vec2(4)}}};
    return {picture, contents};
}

constexpr Color32 RED{220, 40, 30, 255};
const Rect MIDDLE{Vec2(16), Vec2(48)};

} // namespace

TEST(Variety, TakesTheSameDrawingInAboutTheSamePlaceAndSizeForANearCopy) {
    const Rect left{Vec2(2, 16), Vec2(30, 44)};
    const Rect right{Vec2(34, 16), Vec2(62, 44)};
    const Color32 yellow{250, 200, 40, 255};
    const Color32 lake{40, 60, 200, 255};
    // A park: another backdrop, but in the same light and lie as the meadow.
    const Color32 park{90, 160, 70, 255};
    const struct {
        Rect b;
        const char* setB;
        const char* figureB;
        Color32 backgroundB;
        const char* backdropB;
        const char* copy;
    } cases[] = {
        // Shifted a little and in another colour, in another backdrop: still the fox in the middle.
        {{Vec2(20, 14), Vec2(52, 46)}, "noto", "fox", lake, "lake", "noto/fox in about the same place and size"},
        // Mirrored is the same to a player.
        {right, "noto", "fox", lake, "lake", "noto/fox in about the same place and size"},
        // Within it at 43% of its area: smaller, but in the same place.
        {{Vec2(22), Vec2(43)}, "noto", "fox", lake, "lake", "noto/fox in about the same place and size (43%"},
        // At 32% it is the same picture again only in the same backdrop.
        {{Vec2(23), Vec2(41)},
         "noto",
         "fox",
         lake,
         "meadow",
         "noto/fox in about the same place and size (32% in common) in the same backdrop"},
        {{Vec2(23), Vec2(41)}, "noto", "fox", lake, "lake", nullptr},
        // A set's flat finish draws the same lines.
        {MIDDLE, "fluent-emoji-flat", "fox", lake, "lake", "one drawing in two finishes"},
        // Another set's fox in the same backdrop, or in a scene like it, is the same picture again.
        {MIDDLE, "twemoji", "fox", lake, "meadow",
         "noto/fox and twemoji/fox in about the same place and size (100% in common) in the same backdrop"},
        {MIDDLE, "twemoji", "fox", park, "park",
         "noto/fox and twemoji/fox in about the same place and size (100% in common) in a scene like it"},
        // Another set's fox in another scene, much smaller, or another drawing in the same place is another picture.
        {MIDDLE, "twemoji", "fox", lake, "lake", nullptr},
        {{Vec2(28), Vec2(40)}, "noto", "fox", lake, "lake", nullptr},
        {MIDDLE, "noto", "owl", lake, "lake", nullptr},
        // Within it at 25% of its area, or beside it sharing 25%: another size, another place, even in one backdrop.
        {{Vec2(24), Vec2(40)}, "noto", "fox", lake, "meadow", nullptr},
        {{Vec2(16, 0), Vec2(48, 24)}, "noto", "fox", lake, "lake", nullptr},
    };
    for (const auto& each : cases) {
        auto [a, aContents] = Picture(RED, each.b == right ? left : MIDDLE, "fox", MEADOW,
                                      each.setB == std::string("fluent-emoji-flat") ? "fluent-emoji" : "noto");
        aContents.backdrop = "meadow";
        // In the park, a fox of a colour much like the first.
        const Color32 color = std::string(each.backdropB) == "park" ? Color32{200, 60, 40, 255} : yellow;
        auto [b, bContents] = Picture(color, each.b, each.figureB, each.backgroundB, each.setB);
        bContents.backdrop = each.backdropB;
        const auto copy = FindNearCopy(Likeness(a, aContents), Likeness(b, bContents));
        EXPECT_EQ(copy.has_value(), each.copy != nullptr) << copy.value_or("") << " " << each.setB;
        if (each.copy) {
            EXPECT_THAT(copy.value_or(""), HasSubstr(each.copy));
        }
    }
}

TEST(Variety, TakesOneSceneWithSmallChangesForANearCopyWhateverItShows) {
    const auto [picture, contents] = Picture(RED, MIDDLE);
    // Another hero in the same place, and a friend moved: the scene is the same.
    auto [other, otherContents] = Picture(RED, MIDDLE, "owl");
    for (int y = 50; y < 60; ++y)
        for (int x = 4; x < 14; ++x)
            other.at(x, y) = engine::WHITE;
    EXPECT_THAT(FindNearCopy(Likeness(picture, contents), Likeness(other, otherContents)).value_or(""),
                HasSubstr("the same scene with small changes"));
    const auto [elsewhere, elsewhereContents] = Picture(RED, MIDDLE, "owl", {40, 60, 200, 255});
    EXPECT_EQ(FindNearCopy(Likeness(picture, contents), Likeness(elsewhere, elsewhereContents)), std::nullopt);
}

TEST(Variety, RefusesAHeroLostInItsBackground) {
    const Color32 black{0, 0, 0, 255};
    const Color32 white{255, 255, 255, 255};
    const Color32 pale{200, 200, 200, 255};
    const Color32 grey{119, 119, 119, 255};
    constexpr Color32 LEAF{40, 110, 40, 255};
    // Stripes two pixels wide, of `a` and `b`, within `box` or beyond it.
    const auto stripe = [](Bitmap& picture, Color32 a, Color32 b, const std::vector<bool>& hero, bool inside) {
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x)
                if (hero[static_cast<std::size_t>(y * SIDE + x)] == inside)
                    picture.at(x, y) = (x / 2 + y / 2) % 2 == 0 ? a : b;
    };
    const struct {
        const char* what;
        Color32 hero;
        Color32 background;
        std::optional<std::pair<Color32, Color32>> stripesBeyond;
        std::optional<std::pair<Color32, Color32>> stripesWithin;
        bool lost;
    } cases[] = {
        {"red on a meadow", RED, MEADOW, {}, {}, false},
        {"green on a meadow", {80, 160, 70, 255}, MEADOW, {}, {}, true},
        // Pale grey differs from middle grey by about 30 in CIELAB, as from the mean of black and white stripes, but
        // the stripes differ among themselves by more.
        {"pale on grey", pale, grey, {}, {}, false},
        {"pale among stripes", pale, grey, std::pair(black, white), {}, true},
        // A fine grain of two close greens evens out a figure of one colour; a figure of two parts keeps them.
        {"one green under a grain", RED, {40, 60, 200, 255}, {}, std::pair(LEAF, MEADOW), true},
        {"red and green under a grain", RED, {40, 60, 200, 255}, {}, std::pair(LEAF, MEADOW), false},
    };
    for (const auto& each : cases) {
        auto [picture, contents] = Picture(each.hero, MIDDLE, "fox", each.background);
        if (each.stripesBeyond)
            stripe(picture, each.stripesBeyond->first, each.stripesBeyond->second, contents.hero, false);
        if (each.stripesWithin) {
            // In the second case the stripes cover the left half alone, and the right half stays red.
            std::vector<bool> covered = contents.hero;
            if (std::string_view(each.what).starts_with("red and"))
                for (int y = 0; y < SIDE; ++y)
                    for (int x = SIDE / 2; x < SIDE; ++x)
                        covered[static_cast<std::size_t>(y * SIDE + x)] = false;
            stripe(picture, each.stripesWithin->first, each.stripesWithin->second, covered, true);
        }
        const Standout standout = MeasureStandout(picture, contents.hero);
        EXPECT_EQ(standout.lost(), each.lost) << each.what << ": " << DescribeStandout(standout);
        const auto refusal = PictureJudge().Refuse(0, picture, contents);
        EXPECT_EQ(refusal.has_value(), each.lost) << each.what;
        if (refusal) {
            EXPECT_EQ(refusal->kind, Refusal::LOST);
            EXPECT_THAT(refusal->reason, HasSubstr("noto/fox is hard to make out")) << each.what;
        }
    }
}

TEST(Variety, KeepsEveryDrawingToAQuarterOfTheWorldCountingTheHeroesToCome) {
    // Eight levels allow two pictures of a drawing; the owl is the hero of the last.
    const std::vector<MainSubject> heroes{{"noto", "fox"}, {"noto", "fox"}, {"noto", "bear"}, {"noto", "bear"},
                                          {"noto", "cat"}, {"noto", "cat"}, {"noto", "dog"},  {"noto", "owl"}};
    PictureJudge judge(heroes);
    ASSERT_EQ(judge.Cap(), 2);
    // Far apart and each on a background of its own, so that none is a near-copy of another.
    auto [first, firstContents] = Picture(RED, {Vec2(2), Vec2(14)}, "fox", {40, 60, 200, 255});
    firstContents.drawings.pop_back();
    judge.Take(0, first, firstContents);
    const auto [second, secondContents] = Picture(RED, {Vec2(40, 2), Vec2(62, 24)}, "fox", {230, 230, 230, 255});
    ASSERT_EQ(judge.Refuse(1, second, secondContents), std::nullopt);
    judge.Take(1, second, secondContents);
    EXPECT_EQ(judge.PlacesOf({"noto", "fox"}, "").size(), 2u);

    // The owl, as a friend once more, would leave no room for the owl as the hero at the end.
    auto [third, thirdContents] = Picture(RED, {Vec2(20, 40), Vec2(34, 54)}, "bear", {20, 20, 20, 255});
    const auto refusal = judge.Refuse(2, third, thirdContents);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->kind, Refusal::COMMON);
    EXPECT_EQ(refusal->reason, "it would show noto/owl in more than 2 of the world's 8 pictures");
    thirdContents.drawings.pop_back();
    EXPECT_EQ(judge.Refuse(2, third, thirdContents), std::nullopt);

    // So the dealer leaves out of the next picture the fox, shown twice, and the cats and the owl, kept for their own.
    const std::set<MainSubject> spent{{"noto", "cat"}, {"noto", "fox"}, {"noto", "owl"}};
    EXPECT_EQ(judge.Spent(2), spent);
}
