#include "content/worlds/Standout.h"

#include <gtest/gtest.h>

using namespace content;
using namespace engine;

namespace {

/// A red figure covering the pixels from `min` up to `max`, in a green band, on blue that lies too far from it to
/// count.
std::pair<Bitmap, std::vector<bool>> RedFigure(Vec2i min, Vec2i max) {
    Bitmap picture(64, 64, Color32{20, 40, 220, 255});
    std::vector<bool> figure(picture.pixels.size());
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const Vec2i away = glm::max(min - Vec2i(x, y), Vec2i(x, y) - max + 1);
            if (std::max(away.x, away.y) <= 0) {
                picture.at(x, y) = Color32{230, 30, 30, 255};
                figure[static_cast<std::size_t>(y) * picture.width + x] = true;
            } else if (std::max(away.x, away.y) <= 6) {
                picture.at(x, y) = Color32{40, 200, 60, 255};
            }
        }
    return {picture, figure};
}

} // namespace

TEST(Standout, FindsAFigureClearWhereverItLies) {
    const auto [middle, middleFigure] = RedFigure({28, 28}, {36, 36});
    EXPECT_FALSE(MeasureStandout(middle, middleFigure).lost());
    // Strips along each edge, whose band lies on one side only.
    for (const auto& [min, max] : {std::pair(Vec2i(0, 0), Vec2i(8, 64)),
                                   {Vec2i(56, 0), Vec2i(64, 64)},
                                   {Vec2i(0, 0), Vec2i(64, 8)},
                                   {Vec2i(0, 56), Vec2i(64, 64)}}) {
        const auto [picture, figure] = RedFigure(min, max);
        EXPECT_FALSE(MeasureStandout(picture, figure).lost()) << min.x << "," << min.y;
    }
    EXPECT_TRUE(MeasureStandout(middle, std::vector<bool>(middle.pixels.size())).lost());
}
