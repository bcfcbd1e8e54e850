/*
 * Checks how a watermark is laid over a picture, and how sharing writes the result to a file and
 * hands it to the desktop. The first test works on bare bitmaps, the second on a running game.
 */
#include "engine/io/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "services/ImageSharingHelper.h"
#include "services/ServicesGame.h"

namespace services::test {
namespace {

using namespace engine;
using namespace ImageSharingHelper;

constexpr Color32 BLUE{0, 0, 200, 255};

Bitmap Painted(Bitmap picture, Vec2i first, Vec2i last, Color32 color) {
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x)
            picture.at(x, y) = color;
    }
    return picture;
}

TEST(Sharing, TheWatermarkGoesIntoTheCornerAndIsClipped) {
    const auto marked = [](Bitmap picture, const Bitmap& mark) {
        ApplyTexture(picture, mark, WATERMARK_OFFSET_X, WATERMARK_OFFSET_Y);
        return picture;
    };
    const Bitmap large(512, 512, BLUE);
    // The mark ends 8 pixels before one edge and 12 before the other: 512 - 8 - 1 = 503 and 512 -
    // 12 - 1 = 499.
    EXPECT_TRUE(marked(large, Bitmap(100, 40, WHITE)) == Painted(large, {404, 460}, {503, 499}, WHITE));
    EXPECT_TRUE(marked(large, Bitmap(100, 40, CLEAR)) == large);
    // Alpha is blended like the colours: (128 * 128 + 255 * 127) / 255 gives 191, and blue keeps
    // 200 * 127 / 255 = 99, both rounded down.
    EXPECT_EQ(marked(large, Bitmap(1, 1, {255, 0, 0, 128})).at(503, 499), (Color32{128, 0, 99, 191}));

    const Bitmap small(20, 20, BLUE);
    EXPECT_TRUE(marked(small, Bitmap(100, 40, WHITE)) == Painted(small, {0, 0}, {11, 7}, WHITE));
    // The mark would end at x = 4 - 8 - 1 = -5, outside the picture, so nothing is painted.
    EXPECT_TRUE(marked(Bitmap(4, 4, BLUE), Bitmap(100, 40, WHITE)) == Bitmap(4, 4, BLUE));
}

TEST(Sharing, WritesTheSignedPictureAndOpensIt) {
    ServicesGame game;
    const auto file = game.profileFolder() / "share.png";
    const Texture picture(Bitmap(640, 480, BLUE));
    // Both pictures go to the same file, so what is read back below must be the second.
    Share(Texture(Bitmap(32, 32, WHITE)));
    Share(picture);
    EXPECT_THAT(game.opened, testing::ElementsAre(file.string(), file.string()));

    Bitmap expected(640, 480, BLUE);
    ApplyTexture(expected, *runtime().resources().LoadTexture(WATERMARK_IMAGE_PATH)->pixels(), 8, 12);
    EXPECT_TRUE(DecodeImage(ReadFile(file)) == expected);
    EXPECT_FALSE(*picture.pixels() == expected);
}

} // namespace
} // namespace services::test
