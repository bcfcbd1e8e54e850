/*
 * Checks small helpers for text, numbers, curves and random picks, mostly by comparing exact
 * results. The random tests use a generator with a fixed seed, so their counts repeat from run to
 * run and the tolerances don't make them flicker.
 */
#include "foundation/utils/Numbers.h"
#include "foundation/utils/Picks.h"
#include "foundation/utils/Text.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

using namespace engine;
using namespace foundation::Utils;

TEST(Utils, ConvertsText) {
    const struct {
        std::string (*convert)(std::string_view);
        const char* text;
        const char* expected;
    } cases[] = {
        {ToTitleCase, "levelEditorScreen", "Level Editor Screen"},
        {ToTitleCase, "BASIC", "B A S I C"},
        {ToTitleCase, "ocean2Deep école", "Ocean2 Deep École"},
        {ToPascalCase, "level editor", "LevelEditor"},
        {ToCamelCase, "level editor", "levelEditor"},
        {ToCamelCase, "A", "A"},
        {ToCamelCase, "", ""},
        {ToSnakeCase, "LevelStarted", "level_started"},
        {ToKebabCase, "worldSelection", "world-selection"},
        {NormalizedString, "\t Level_Started \n", "levelstarted"},
        {NormalizedString, "On-Hide's", "onhides"},
    };
    for (const auto& [convert, text, expected] : cases)
        EXPECT_EQ(convert(text), expected);
    EXPECT_EQ(ColorToHex({0xff, 0x0a, 0x00, 0x80}), "ff0a00");
}

TEST(Utils, MailLinkEscapesSubjectAndBody) {
    // Spaces become %20, not +, and é is escaped as its two UTF-8 bytes. An empty body leaves out
    // its parameter.
    EXPECT_EQ(MailLink("a@b.example", "1+1 é", ""), "mailto:a@b.example?subject=1%2B1%20%C3%A9");
    EXPECT_EQ(MailLink("a@b.example", "Hi", "\n&cc=x"), "mailto:a@b.example?subject=Hi&body=%0A%26cc%3Dx");
}

TEST(Utils, RoundsHalvesToTheEvenMultiple) {
    // 25 / 10 = 2.5 goes to the even 2 and 35 / 10 = 3.5 to the even 4. The multiple of 10 nearest
    // to INT_MAX doesn't fit an int, so the result stops at INT_MAX.
    EXPECT_EQ(RoundToNearest(25, 10), 20);
    EXPECT_EQ(RoundToNearest(35, 10), 40);
    EXPECT_EQ(RoundToNearest(7, 5), 5);
    EXPECT_EQ(RoundToNearest(INT_MAX, 10), INT_MAX);
    EXPECT_EQ(RoundToNearest(-0.75, 0.5), -1.0);
}

TEST(Utils, CurvesBendTowardsTheirControlPointsAndStopAtTheirEnds) {
    EXPECT_EQ(QuadraticBezier<Vec2>({0, 0}, {4, 8}, {8, 0}, 0.5f), Vec2(4, 4));
    EXPECT_EQ(QuadraticBezier<Vec2>({0, 0}, {4, 8}, {8, 0}, 2), Vec2(8, 0));
    // At 0.25 the weights of the last three points are 27/64, 9/64 and 1/64, so x = 9 + 1 = 10 and
    // y = 27 + 1 = 28. Values outside 0 to 1 give an end point.
    EXPECT_EQ(CubicBezier<Vec2>({0, 0}, {0, 64}, {64, 0}, {64, 64}, 0.25f), Vec2(10, 28));
    EXPECT_EQ(CubicBezier<Vec2>({1, 1}, {0, 8}, {8, 8}, {8, 0}, -1), Vec2(1, 1));
}

TEST(Utils, ShuffleReachesEveryOrderEvenly) {
    Random random(1);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::vector list{1, 2, 3};
        Shuffle(list, random);
        ++counts[list];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 1000, 100);
}

TEST(Utils, DrawsNothingWhenThereIsNoChoice) {
    Random random(1);
    const Random before = random;
    std::vector single{7};
    Shuffle(single, random);
    EXPECT_FALSE(GetRandomElement(std::vector<int>(), random));
    EXPECT_FALSE(GetRandomKey(std::map<int, int>(), random));
    EXPECT_FALSE(GetRandomKeyByWeight(std::map<int, float>(), random));
    // Equal generators show that no number was drawn, so an empty or single choice doesn't shift
    // later results.
    EXPECT_TRUE(random == before);
}

TEST(Utils, PicksByWeight) {
    Random random(1);
    // With no weight at all the first key is taken. Below, 3 weighs three parts in four, so about
    // 3000 of 4000 draws.
    EXPECT_EQ(GetRandomKeyByWeight(std::map<char, float>{{'a', 0}, {'b', 0}, {'c', 0}}, random), 'a');
    int heavy = 0;
    for (int i = 0; i < 4000; ++i)
        heavy += GetRandomElementByWeight(std::vector{1, 3}, std::identity(), random) == 3;
    EXPECT_NEAR(heavy, 3000, 100);
}
