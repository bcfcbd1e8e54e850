/*
 * Builds small drawings, atlases and icon sets in temporary folders and checks the results down to
 * single pixels and characters. The fixture writes inputs below one folder's resources and finds
 * what was built below the other's, with a project joining the two. Atlas packing and icon reading
 * are also tested directly, without a project.
 */
#include "content/assets/Assets.h"
#include "content/assets/AtlasWriter.h"
#include "content/core/Files.h"
#include "content/core/IconSet.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

using namespace content;
using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using Area = std::array<int, 4>;

class ArtTest : public testing::Test {
protected:
    void Write(const std::string& path, std::string_view text) { WriteFile(source / "resources" / path, text); }
    void WriteSvg(const std::string& path, std::string_view attributes, std::string_view body = "") {
        // Supplies the namespace and the outer element, so a test gives just the attributes and
        // shapes that matter to it.
        Write("Art/" + path, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body));
    }
    std::filesystem::path Built(const std::string& path) const { return output / "resources" / path; }

    TemporaryFolder source;
    TemporaryFolder output;
    Project project{source.path(), output.path(), 2};
};

} // namespace

TEST(AtlasTest, NoSpriteIsMixedWithAnotherDownToTheSecondMipLevel) {
    std::vector<SpriteImage> sprites;
    // Sizes vary from 1 to 90 across and from 1 to 70 down. The red value is the sprite's number,
    // so any pixel tells whose it is.
    for (std::uint8_t i = 1; i <= 60; ++i)
        sprites.push_back({std::to_string(i), Bitmap(1 + i * 37 % 90, 1 + i * 53 % 70, {i, 0, 0, 255})});

    const Atlas atlas = PackAtlas(sprites);

    for (const SpriteImage& sprite : sprites) {
        const auto [left, top, width, height] = atlas.description["sprites"][sprite.name]["rect"].get<Area>();
        ASSERT_EQ(Vec2i(width, height), sprite.bitmap.size());
        // Filtering at an edge reaches half a texel beyond it, and a texel there is four pixels wide.
        for (int y = (top - 2) / 4 * 4; y < (top + height + 5) / 4 * 4; ++y) {
            for (int x = (left - 2) / 4 * 4; x < (left + width + 5) / 4 * 4; ++x)
                ASSERT_EQ(atlas.bitmap.at(x, y), sprite.bitmap.at(0, 0)) << sprite.name << " at " << x << ", " << y;
        }
    }
    // A sprite too wide for an atlas must raise an error.
    EXPECT_THROW(PackAtlas({{"Wide", Bitmap(4096, 1)}}), std::runtime_error);
}

/// A card with rounded corners, a soft rim and a hole: the atlas tells the largest part that hides what lies beneath.
TEST(AtlasTest, ASpriteTellsItsLargestOpaqueRectangle) {
    Bitmap card(40, 30, {200, 100, 50, 255});
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool corner = (x < 6 || x >= 34) && (y < 6 || y >= 24);
            // An alpha of 254 looks solid but still lets something through, so the rim must not
            // count as opaque.
            const bool rim = y == 0 || y == 29;
            if (corner || rim)
                card.at(x, y).a = corner ? 0 : 254;
        }
    }
    // A hole in the lower band leaves the upper one larger.
    card.at(20, 20).a = 100;
    const Atlas atlas = PackAtlas({{"Card", card}, {"Clear", Bitmap(8, 8, {0, 0, 0, 0})}});
    // Rows 6 to 19 at full width give 40 x 14 = 560 pixels. Staying between the corners gives
    // columns 6 to 33 and rows 1 to 19, which is 28 x 19 = 532 and so loses narrowly.
    EXPECT_EQ(atlas.description["sprites"]["Card"]["opaque"].get<Area>(), (Area{0, 6, 40, 14}));
    // Without an opaque pixel the entry is left out, so a reader must expect it to be absent.
    EXPECT_FALSE(atlas.description["sprites"]["Clear"].contains("opaque"));
    EXPECT_EQ(LargestOpaqueRect(Bitmap(3, 5, WHITE)), std::pair(Vec2i(0, 0), Vec2i(3, 5)));
}

TEST_F(ArtTest, EachVariantKeepsItsSizeBorderAndColourUpToItsClearEdge) {
    // Size and border stay in the drawing's own units, while the scale of 2 turns 10 x 8 into 20 x
    // 16 pixels.
    WriteSvg("TestAtlas/Dot.svg", R"(viewBox="0 0 10 8" data-scale="2" data-slice="1 2 3 4")",
             R"(<rect x="2" width="8" height="8" fill="{color}" opacity="0.2"/>)");
    Write("Art/TestAtlas/Dot.json", R"({"RedDot": {"color": "#f00"}, "BlueDot": {"color": "#00f"}})");

    BuildArt(project);

    const Json sprites = ReadJsonInput(Built("Atlases/TestAtlas.json"))["sprites"];
    const Bitmap texture = DecodeImage(ReadFile(Built("Atlases/TestAtlas.webp")));
    // The variants take the place of the drawing itself: there is no third sprite called Dot.
    EXPECT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites["BlueDot"]["size"], Json({10, 8}));
    EXPECT_EQ(sprites["BlueDot"]["border"], Json({1, 2, 3, 4}));
    const auto [left, top, width, height] = sprites["BlueDot"]["rect"].get<Area>();
    EXPECT_EQ(Vec2i(width, height), Vec2i(20, 16));
    // The shape starts at 2 units, which is pixel 4, and an opacity of 0.2 gives an alpha of 51.
    EXPECT_EQ(texture.at(left + 4, top), (Color32{0, 0, 255, 51}));
    // A clear pixel beside the shape keeps its colour, since filtering would otherwise blend a
    // dark fringe into the edge.
    EXPECT_EQ(texture.at(left + 3, top), (Color32{0, 0, 255, 0}));
}

TEST_F(ArtTest, AFaultyDrawingIsNamed) {
    const std::array<const char*, 3> cases[] = {
        {R"(width="4")", "", "viewBox"},
        {R"(viewBox="0 0 0 4")", "", "no size"},
        {R"(viewBox="0 0 4 4" data-slice="1 2")", "", "data-slice"},
        {R"(viewBox="0 0 4 4")", "<rect", "bad SVG"},
    };
    for (const auto& [attributes, body, problem] : cases) {
        // Each case overwrites the same file, so a build meets one fault at a time.
        WriteSvg("TestAtlas/Bad.svg", attributes, body);
        EXPECT_THAT([&] { BuildArt(project); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Bad.svg"), HasSubstr(problem))));
    }
}

TEST_F(ArtTest, ASpriteNameUsedTwiceFailsEveryBuild) {
    WriteSvg("OneAtlas/Twin.svg", R"(viewBox="0 0 4 4")");
    WriteSvg("OtherAtlas/Twin.svg", R"(viewBox="0 0 4 4")");
    // The second run shows that a failed build leaves nothing behind that lets the next one pass.
    // The two drawings are in different atlases, so names must be unique across all of them.
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT([&] { BuildArt(project); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"Twin\"")));
}

TEST_F(ArtTest, CopiesFollowTheirOriginalsAndLeaveOtherFilesAlone) {
    Write("JSON/Kept.json", "1");
    Write("JSON/Dropped.json", "1");
    WriteSvg("Pictures/Sky.svg", R"(viewBox="0 0 4 4")");
    BuildArt(project);
    CopyResources(project);

    Write("JSON/Kept.json", "2");
    std::filesystem::remove(source / "resources/JSON/Dropped.json");
    // The art is not built again here, so Sky.webp must survive a copy that removes Dropped.json.
    CopyResources(project);

    // The list is exact. The two fonts appear in it although the test wrote none.
    EXPECT_EQ(ListFiles(Built("")),
              (Paths{Built("Fonts/Symbols.ttf"), Built("Fonts/Text.ttf"), Built("JSON/Kept.json"), Built("Sky.webp")}));
    EXPECT_EQ(ReadFile(Built("JSON/Kept.json")), "2");
}

TEST(IconSetTest, IconsWithDifferentPrefixesShareNoIds) {
    const TemporaryFolder folder;
    WriteFile(
        folder / "icons.json",
        R"json({"icons": {"dot": {"body": "<g id=\"a\"/><use href=\"#a\" fill=\"url(#a)\" stroke=\"#a00\"/>"}}})json");
    const IconSet icons(folder / "icons.json");

    // The prefix goes to the id and to both kinds of reference, but not to the colour #a00, which
    // merely starts like one.
    EXPECT_EQ(icons.Body("dot", "x"), R"svg(<g id="xa"/><use href="#xa" fill="url(#xa)" stroke="#a00"/>)svg");
    EXPECT_THAT([&] { icons.Body("dash", "x"); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"dash\"")));
}

TEST(IconSetTest, ReadsEveryIconOfTheShippedSetsAsAGeneralParserDoes) {
    const auto folder = support::SourceFolder() / "content/node_modules/@iconify-json";
    for (const char* name : {"noto", "twemoji", "fluent-emoji-flat"}) {
        const IconSet icons(folder / name / "icons.json");
        const Json set = ReadJsonInput(folder / name / "icons.json");
        // An icon without its own width or height takes the set's, and a set without them counts
        // as 16.
        const Vec2 usual{set.value("width", 16.0f), set.value("height", 16.0f)};
        for (const auto& [icon, value] : set.at("icons").items()) {
            ASSERT_EQ(icons.Size(icon), Vec2(value.value("width", usual.x), value.value("height", usual.y))) << icon;
            ASSERT_EQ(icons.Body(icon, ""), value.at("body").get<std::string>()) << icon;
        }
        const Json aliases = set.value("aliases", Json::object());
        // An alias is known exactly when its parent is an icon of the set. One that points to
        // another alias is not followed.
        for (const auto& [alias, value] : aliases.items())
            ASSERT_EQ(icons.Has(alias), set.at("icons").contains(value.value("parent", ""))) << alias;
    }
}

TEST(IconSetTest, ReadsEscapesAndSizesAndNamesWhatIsWrong) {
    const TemporaryFolder folder;
    // The raw string passes the escapes on unread. The set's width and height come after the
    // icons, so an icon's size cannot be settled at the point where it is read.
    WriteFile(folder / "icons.json", R"json({"prefix": "x", "info": {"tags": [1, true, null, {"a": []}]},
        "icons": {"dot": {"body": "<t>\"\\\/\u00e9\ud83d\ude00\n</t>", "width": 24, "hidden": true},
                  "dash": {"body": "<g/>", "height": 1.5e1}},
        "aliases": {"spot": {"parent": "dot", "hFlip": true}, "lost": {"parent": "none"}}, "width": 32, "height": 20})json");
    const IconSet icons(folder / "icons.json");
    EXPECT_EQ(icons.Body("dot", ""), "<t>\"\\/\u00e9\U0001F600\n</t>");
    EXPECT_EQ(icons.Size("dot"), Vec2(24, 20));
    EXPECT_EQ(icons.Size("dash"), Vec2(32, 15));
    EXPECT_EQ(icons.Body("spot", ""), icons.Body("dot", ""));
    EXPECT_FALSE(icons.Has("lost"));

    // In turn: a string without its end, no colon, a letter that is no hex digit, and text after
    // the end.
    for (const char* broken : {R"({"icons": {"dot": {"body": "<g/>}}})", R"({"icons": {"dot" {}}})",
                               R"({"icons": {"dot": {"body": "\u00g9"}}})", R"({"icons": {}} x)"}) {
        WriteFile(folder / "broken.json", broken);
        // Made outside the expectation, so the constructor must not throw: the fault is reported
        // at the first lookup.
        const IconSet bad(folder / "broken.json");
        EXPECT_THAT([&] { bad.Has("dot"); }, ThrowsMessage<std::runtime_error>(HasSubstr("broken.json: expected")))
            << broken;
    }
}
