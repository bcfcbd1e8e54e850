#include "content/pictures/art/ArtSet.h"

#include "engine/io/Files.h"

#include <gmock/gmock.h>

using namespace content;
using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Two picture sets: the usual one draws a dot and a ring, the other only a dot, in a box of its own size.
class ArtSetTest : public testing::Test {
protected:
    ArtSetTest() {
        WriteFile(folder / "usual.json",
                  R"({"width": 128, "height": 128, "icons": {"dot": {"body": "<i>usual dot</i>"},
                      "ring": {"body": "<i>usual ring</i>"}}})");
        WriteFile(folder / "other.json",
                  R"({"width": 36, "height": 36, "icons": {"dot": {"body": "<i>other dot</i>"}}})");
        // A symbol takes in an earlier symbol by its name, and otherwise the icon: "ring" is the icon in a frame.
        art.AddSymbols(R"(<symbol id="ring"><b/><use href="#ring"/></symbol>
                          <symbol id="pair"><use href="#ring" x="1"/><use href="#dot"/></symbol>)");
    }

    const TemporaryFolder folder;
    const IconSet usual{folder / "usual.json"};
    const IconSet other{folder / "other.json"};
    ArtSet art{{{"usual", &usual}, {"other", &other}}};
};

} // namespace

TEST_F(ArtSetTest, DrawsSymbolsWithTheIconsOfTheChosenSetAndBorrowsWhatItLacks) {
    const std::string pair = art.Markup("pair", art.FindSet("other"));
    EXPECT_THAT(pair,
                HasSubstr(R"(<g x="1"><g><b/><g><svg width="100" height="100" viewBox="0 0 128 128"><i>usual ring)"));
    EXPECT_THAT(pair, HasSubstr(R"(viewBox="0 0 36 36"><i>other dot</i>)"));
    EXPECT_THAT(art.Markup("pair"), AllOf(HasSubstr("usual dot"), Not(HasSubstr("other"))));
    EXPECT_THAT([&] { art.FindSet("another"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("\"another\"")));
}

TEST_F(ArtSetTest, KnowsTheIconThatADrawingShowsAndWhichSetsDrawIt) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"dot", "dot", true},
        {"ring", "ring", false},
        // The first icon taken in, through the symbol "ring".
        {"pair", "ring", false},
    };
    for (const auto& [name, icon, inOther] : cases) {
        EXPECT_EQ(art.MainIcon(name), icon) << name;
        EXPECT_EQ(art.Draws(name, 1), inOther) << name;
        EXPECT_TRUE(art.Draws(name, 0)) << name;
    }
}
