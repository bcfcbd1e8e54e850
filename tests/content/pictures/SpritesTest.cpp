/*
 * Checks that the sprite cache hands out the same sprite for the same markup and a size within the
 * same step, and drops the one unused for longest when its budget is full.
 */
#include "content/pictures/art/Sprites.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace content;

namespace {

std::string Square(std::string_view color) {
    return fmt::format("<rect width='100' height='100' fill='{}'/>", color);
}

} // namespace

TEST(SpriteCache, FindsALargeSpriteAgainAtItsOwnSize) {
    SpriteCache cache;
    const auto large = cache.Get(Square("#0a0"), 399.5f);
    EXPECT_EQ(large->side, 500);
    EXPECT_EQ(cache.Get(Square("#0a0"), 400), large);
    EXPECT_NE(cache.Get(Square("#0a0"), 401), large);
    EXPECT_NE(cache.Get(Square("#0a1"), 400), large);
}

TEST(SpriteCache, ForgetsTheSpritesUsedLeastLatelyToKeepToItsBudget) {
    // Room for three sprites of the largest step, 270 pixels square.
    SpriteCache cache(3 * 270 * 270 * 4 + 1000);
    const auto red = cache.Get(Square("#f00"), 200);
    const auto green = cache.Get(Square("#0f0"), 200);
    const auto blue = cache.Get(Square("#00f"), 200);
    ASSERT_EQ(red->side, 270);
    // This second use makes green the oldest, so green has to go when white comes as the fourth.
    EXPECT_EQ(cache.Get(Square("#f00"), 200), red);
    cache.Get(Square("#fff"), 200);

    EXPECT_EQ(cache.Get(Square("#f00"), 200), red);
    EXPECT_EQ(cache.Get(Square("#00f"), 200), blue);
    // Asked for last, because drawing green anew takes up room and could push out a sprite still
    // to be checked.
    EXPECT_NE(cache.Get(Square("#0f0"), 200), green);
}
