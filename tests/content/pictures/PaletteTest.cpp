/*
 * Checks how a palette mixes inks from short expressions and how a look recolours a drawing's
 * markup, both with a dusk palette that builds on a day palette.
 */
#include "content/pictures/art/Look.h"

#include <gmock/gmock.h>

using namespace content;
using namespace engine;

namespace {

Palette Dusk() {
    return ParsePalettes(ParseJson(R"({
        "day": {"sky": "#0000ff", "haze": "#ffffff", "light": "#ffffff", "a": "#ff0000", "b": "#00ff00"},
        "dusk": {"like": "day", "sky": "sky~#000000:60", "light": "#ff8080"}
    })"))
        .at("dusk");
}

} // namespace

TEST(PaletteTest, MixesInks) {
    // The number after the colon is the second ink's share in percent: a~b:20 keeps 0.8 * 255 =
    // 204 of the red and takes 0.2 * 255 = 51 of the green.
    const std::pair<const char*, Color32> cases[] = {
        {"sky", {0, 0, 102}}, {"a~b:20", {204, 51, 0}}, {"#102030/20", {16, 32, 48, 51}},
        {"any", {255, 0, 0}}, {"other", {0, 255, 0}},
    };
    for (const auto& [ink, color] : cases)
        EXPECT_EQ(Dusk().Mix(ink).ToColor32(), color) << ink;
    for (const char* bad : {"", "moss", "sky+", "sky-x", "sky~a", "sky~moss:10", "#12"})
        EXPECT_THROW(Dusk().Mix(bad), std::runtime_error) << bad;
}

TEST(PaletteTest, LightFallsOnADrawingsOwnColorsButNotOnSlotsOrReferences) {
    // The near match #112131 also takes the coat's yellow, which the light #ff8080 then turns into
    // #ff8000.
    const Coat coat{{Color32{0x10, 0x20, 0x30}, Color(1, 1, 0)}};
    EXPECT_EQ(
        Look{.coat = &coat}.Apply(R"svg(<a b="#fff" c='{b}' d="url(#fff)" e="#112131" f="#fade-in"/>)svg", Dusk()),
        R"svg(<a b="#ff8080" c='#00ff00' d="url(#fff)" e="#ff8000" f="#fade-in"/>)svg");
}
