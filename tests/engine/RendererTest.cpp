/*
 * Draws small scenes and reads colours back from the result. Tests paint a texture in code, show
 * it with ShowPicture or Build, and sample it with PictureAt, ColorOn or ColorAt, which come from
 * or build on support::DrawnStage. Expected colours follow from the arithmetic of blending, so a
 * failure usually points at one factor in it. Bitmap rows count downwards while scene coordinates
 * count upwards, so the first row of a texture appears at the highest y.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/EncodedTexture.h"
#include "engine/render/Material.h"
#include "support/LogWatch.h"
#include "support/Pixels.h"
#include "support/stages/DrawnStage.h"

using namespace engine;
using support::LooksLike;

namespace {

constexpr Color32 RED{255, 0, 0};
constexpr Color32 GREEN{0, 255, 0};
constexpr Color32 BLUE{0, 0, 255};

/// A square picture of 32 pixels, painted from the top left corner.
template <typename Paint>
std::shared_ptr<Texture> Painted(Paint paint) {
    Bitmap bitmap(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            bitmap.at(x, y) = paint(x, y);
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

std::shared_ptr<Texture> Filled(Color32 color) {
    return Painted([&](int, int) { return color; });
}

/// Red and green above, blue and white below.
std::shared_ptr<Texture> Quarters() {
    return Painted([](int x, int y) { return y < 16 ? (x < 16 ? RED : GREEN) : (x < 16 ? BLUE : WHITE); });
}

// Each test gets a stage of its own, and inheriting from DrawnStage lets the test bodies call
// Build, Get, Step and ColorOn directly.
class Rendering : public testing::Test, public support::DrawnStage {
protected:
    // Returns the material that the image holds after SetMaterial, so values set on it later reach
    // the drawn picture. Every call builds another object named "Picture"; a test that calls it
    // repeatedly has to destroy the old one first, or the lookup by name may find that.
    Material& ShowPicture(std::shared_ptr<Texture> texture, std::string_view material = "Default") {
        auto& image = Build(R"({"name": "Picture", "size": 400, "RawImage": {}})").Require<RawImage>();
        image.SetTexture(std::move(texture));
        image.SetMaterial(runtime().resources().CreateMaterial(material));
        return *image.material();
    }
    // Takes fractions of the picture, with y upwards: (0.25, 0.75) is the middle of the upper left
    // quarter.
    Color32 PictureAt(float x = 0.5f, float y = 0.5f) { return ColorOn("Picture", {x, y}); }
};

} // namespace

TEST_F(Rendering, APictureIsUprightAndFollowsItsEdits) {
    const auto texture = Quarters();
    ShowPicture(texture);
    EXPECT_EQ(PictureAt(0.25f, 0.75f), RED);
    EXPECT_EQ(PictureAt(0.75f, 0.75f), GREEN);
    EXPECT_EQ(PictureAt(0.25f, 0.25f), BLUE);

    // Overwrites rows 16 to 31, the lower half, with 16 * 32 = 512 pixels in one run, which relies
    // on the rows lying next to each other in memory.
    std::fill_n(&texture->EditRows(16, 16).at(0, 16), 16 * 32, GREEN);
    // The edit touches the texture but no scene object, so the scene is marked by hand to have a
    // new frame drawn.
    root().MarkChanged();
    EXPECT_EQ(PictureAt(0.25f, 0.75f), RED);
    EXPECT_EQ(PictureAt(0.25f, 0.25f), GREEN);
}

TEST_F(Rendering, AnEncodedPictureHasItsPixelsHoweverOftenTheyAreTaken) {
    const auto original = Quarters()->pixels();
    const auto texture = DecodeTexture(EncodePng(*original));
    // Asks for the pixels ahead of time. Drawing takes them next, and pixels() below takes them
    // once more; none of these may use them up for the others.
    texture->Prefetch();
    ShowPicture(texture);
    EXPECT_EQ(PictureAt(0.75f, 0.75f), GREEN);
    EXPECT_TRUE(*texture->pixels() == *original);
    EXPECT_THROW(DecodeTexture("no picture"), std::runtime_error);
}

TEST_F(Rendering, SmallPicturesThatScrolledAwayAreUploadedAgainAndThoseInViewAreNot) {
    int loads = 0;
    // The loader stands in for the pixels and counts how often the renderer has to ask for them.
    const auto first = std::make_shared<Texture>(Vec2i(32), [&] {
        ++loads;
        return Bitmap(32, 32, RED);
    });
    ShowPicture(first);
    auto& image = Get("Picture").Require<RawImage>();
    EXPECT_EQ(PictureAt(), RED);
    // Forces a second frame with the picture still in view, which must reuse the upload: loads
    // stays at 1.
    root().MarkChanged();
    EXPECT_EQ(PictureAt(), RED);
    EXPECT_EQ(loads, 1);

    std::vector<std::shared_ptr<Texture>> others;
    // Shows twenty other textures, a frame each, so that the first goes unused for long. The
    // vector keeps them alive, so they keep their claim on the renderer's memory.
    while (others.size() < 20) {
        image.SetTexture(others.emplace_back(Filled(BLUE)));
        EXPECT_EQ(PictureAt(), BLUE);
    }
    image.SetTexture(first);
    EXPECT_EQ(PictureAt(), RED);
    EXPECT_EQ(loads, 2);
}

TEST_F(Rendering, ASlicedSpriteKeepsTheWidthOfItsBorder) {
    // Red where the nearest edge is less than 8 pixels away, blue further in.
    const auto framed = Painted([](int x, int y) { return std::min({x, y, 31 - x, 31 - y}) < 8 ? RED : BLUE; });
    // The 32 pixels stand for 128 units, so the red frame is 8 * 4 = 32 units wide and the border
    // of 40 also takes in 8 units of blue. Stretched over 1000 units instead, red would reach 250
    // units inwards and the sample at 38 would not be blue.
    const Sprite sprite{"Frame", framed, {{0, 0}, {1, 1}}, {128, 128}, {40, 40, 40, 40}};
    Build(R"({"name": "Panel", "size": [1000, 600], "Image": {}})").Require<Image>().SetSprite(&sprite);

    const Rect panel = Get("Panel").worldRect();
    for (const Vec2& side : {Vec2(0, 0.5f), Vec2(1, 0.5f), Vec2(0.5f, 0), Vec2(0.5f, 1), Vec2(0), Vec2(1)}) {
        // Maps 0 to 1, 1 to -1 and 0.5 to 0, which points from an edge or corner into the panel.
        const Vec2 inwards = 1.0f - 2.0f * side;
        EXPECT_EQ(ColorAt(panel.PointAt(side) - inwards * 4.0f), BLACK);
        EXPECT_EQ(ColorAt(panel.PointAt(side) + inwards * 26.0f), RED);
        EXPECT_EQ(ColorAt(panel.PointAt(side) + inwards * 38.0f), BLUE);
    }
}

TEST_F(Rendering, NestedMasksClipOnlyWhatIsInsideThemInAWindowOfAnyShape) {
    // The inner mask's lower left corner lies at the centre of the outer one, so they share a
    // square of 200 units from that corner. The samples at -3 are cut by the inner mask, those at
    // 203 by the outer one. "After" lies outside both and would vanish if a mask stayed in force
    // past its children.
    Build(R"({"children": [
        {"size": 400, "position": [0, 300], "RectMask": {}, "children": [
            {"name": "Inner", "size": 400, "position": [200, 200], "RectMask": {}, "children": [
                {"size": 4000, "Image": {"color": "#ff0000"}}]}]},
        {"name": "After", "size": 100, "Image": {"color": "#00ff00"}}]})");
    // Windows of other shapes shift the canvas within the window, so a clip area that missed the
    // shift would cut in the wrong place.
    for (const Vec2i& window : {Vec2i(540, 960), Vec2i(1500, 960), Vec2i(540, 1400)}) {
        runtime().canvas().SetPixelSize(window);
        const Vec2 corner = Get("Inner").worldRect().min;
        for (const Vec2& inside : {Vec2(3, 3), Vec2(197, 197)})
            EXPECT_EQ(ColorAt(corner + inside), RED);
        for (const Vec2& outside : {Vec2(-3, 100), Vec2(100, -3), Vec2(203, 100), Vec2(100, 203)})
            EXPECT_EQ(ColorAt(corner + outside), BLACK);
        EXPECT_EQ(ColorOn("After"), GREEN);
    }
}

TEST_F(Rendering, GroupsMultiplyTheAlphaOfAllBelowThem) {
    Build(R"({"size": 400, "Image": {"color": "#0000ff"}, "children": [
        {"CanvasGroup": {"alpha": 0.5}, "children": [
            {"CanvasGroup": {"alpha": 0.5}, "name": "Faint", "size": 100, "Image": {"color": "#ff0000"}}]}]})");
    // Both groups count, including the one on the object itself: 0.5 * 0.5 = 0.25, which gives 64
    // of red over 191 of blue.
    EXPECT_THAT(ColorOn("Faint"), LooksLike(Color32{64, 0, 191}));
}

TEST_F(Rendering, TransparentPixelsLendNoColourToAnEdge) {
    ShowPicture(Painted([](int x, int) { return x < 16 ? RED : Color32{0, 255, 0, 0}; }));
    // The centre lies between the last red column and the first clear one, where filtering mixes
    // the two. Red may fade there, but the hidden green must not appear.
    EXPECT_NEAR(PictureAt().r, 128, 30);
    EXPECT_EQ(PictureAt().g, 0);
}

TEST_F(Rendering, APictureShownSmallIsAveraged) {
    // One column in four is white, so an average gives 255 / 4 = 64. At 8 units for 32 pixels,
    // picking single pixels would yield plain white or black.
    ShowPicture(Painted([](int x, int) { return x % 4 == 0 ? WHITE : BLACK; }));
    Get("Picture").SetSize({8, 8});
    EXPECT_THAT(PictureAt(), LooksLike(Color32{64, 64, 64}));
}

TEST_F(Rendering, EachMaterialTreatsColourItsOwnWay) {
    // Half alpha turns red into 128 and lets 127 of the blue through. Opaque drops the blue, Glow
    // keeps all of it. Full grey makes red about 76, halved to 38, and 38 + 127 = 165 in blue. An
    // additive factor of 0.5 lifts green and blue by 0.5 before alpha halves them to 64, while red
    // is already full and stays at 128.
    struct Case {
        const char* material;
        const char* parameter;
        float value;
        Color32 expected;
    };
    // The picture is half-transparent red, on blue.
    constexpr Case CASES[] = {
        {"Default", nullptr, 0, {128, 0, 127}},
        {"Opaque", nullptr, 0, {128, 0, 0}},
        {"Glow", nullptr, 0, {128, 0, 255}},
        {"Grayscale", "_GrayFactor", 0, {128, 0, 127}},
        {"Grayscale", "_GrayFactor", 1, {38, 38, 165}},
        {"Additive", "_AdditiveFactor", 0, {128, 0, 127}},
        {"Additive", "_AdditiveFactor", 0.5f, {128, 64, 191}},
        {"Shine", "_ShineLocation", 0.5f, {128, 0, 127}},
    };
    Build(R"({"anchor": "stretch", "Image": {"color": "#0000ff"}})");
    for (const Case& test : CASES) {
        Material& material = ShowPicture(Filled({255, 0, 0, 128}), test.material);
        if (test.parameter)
            material.SetFloat(test.parameter, test.value);
        EXPECT_THAT(PictureAt(), LooksLike(test.expected)) << test.material << " at " << test.value;
        // Destruction takes effect at the end of a frame, so the step must come before the next
        // case builds its own "Picture".
        Get("Picture").Destroy();
        Step();
    }
}

TEST_F(Rendering, TheBlendFadesBetweenTwoTexturesWithScalesOfTheirOwn) {
    const auto pattern = Quarters();
    // The scales below push coordinates past 1, where the pattern has to start over and not stick
    // to its edge.
    pattern->SetRepeats(true);
    Material& blend = ShowPicture(Filled(WHITE), "TextureBlend");
    blend.SetTexture("_MainTex", Filled(BLUE));
    blend.SetTexture("_SecondaryTex", pattern);
    blend.SetFloat("_SecondaryTexScaleX", 2);
    EXPECT_EQ(PictureAt(0.625f, 0.75f), BLUE);
    // With a scale of 2, x = 0.625 becomes 1.25 and wraps to 0.25, the red quarter; unscaled it
    // would be green. A quarter of red over blue gives 64 and 191.
    blend.SetFloat("_BlendFactor", 0.25f);
    EXPECT_THAT(PictureAt(0.625f, 0.75f), LooksLike(Color32{64, 0, 191}));

    blend.SetFloat("_BlendFactor", 0);
    blend.SetTexture("_MainTex", pattern);
    blend.SetFloat("_MainTexScaleY", 2);
    // With the scale on y, 0.625 becomes 1.25 and wraps to 0.25, the blue lower half, while 0.875
    // wraps to 0.75 and is red. Unscaled, both would be red.
    EXPECT_EQ(PictureAt(0.25f, 0.625f), BLUE);
    EXPECT_EQ(PictureAt(0.25f, 0.875f), RED);
}

TEST_F(Rendering, TheShineCrossesAWholePictureButEachSpriteByItself) {
    const auto texture = Filled(RED);
    Material& shine = ShowPicture(texture, "Shine");
    shine.SetFloat("_ShineFactor", 1);
    shine.SetFloat("_ShineLocation", 0.25f);
    // Shows the upper left quarter of the texture, so the centre of the picture is at u = 0.25 of
    // the whole, just where the shine is.
    Get<RawImage>("Picture").SetUVRect({{0, 0.5f}, {0.5f, 1}});
    EXPECT_GT(PictureAt().g, 150);
    EXPECT_EQ(PictureAt(0.25f, 0.75f), RED);

    // As a sheet of sprites the texture no longer sets the scale: the shine now sits at 0.25 of
    // the shown part and leaves its centre. The green channel tells them apart, since plain red
    // has none.
    texture->SetContent(Texture::Content::SPRITES);
    Get("Picture").SetAnchoredPosition({100, 100});
    EXPECT_EQ(PictureAt(), RED);
    EXPECT_GT(PictureAt(0.25f, 0.75f).g, 150);
}

TEST_F(Rendering, APictureThatCannotBeReadLeavesTheRestOfTheFrame) {
    support::ExpectWarning("damaged");
    Build(R"({"anchor": "stretch", "Image": {"color": "#0000ff"}})");
    // Creating the texture needs just its size. The exception comes when drawing asks for the
    // pixels, which is why the warning is announced up front.
    ShowPicture(std::make_shared<Texture>(Vec2i(32), []() -> Bitmap { throw std::runtime_error("damaged"); }));
    EXPECT_EQ(PictureAt(), BLUE);
}

TEST_F(Rendering, ATextureOutlivesItsRendererAndServesTheNext) {
    ShowPicture(Filled(GREEN));
    runtime().canvas().UpdateDrawList();
    // This renderer is gone at the end of the statement. The texture must not hold on to what that
    // renderer uploaded, as the stage's own renderer draws it next.
    OffscreenRenderer(runtime().resources().folder()).Draw(runtime().canvas().drawList());
    EXPECT_EQ(PictureAt(), GREEN);
}
