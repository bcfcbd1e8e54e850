#include "content/pictures/art/Subjects.h"

#include "content/core/Files.h"
#include "content/pictures/Casting.h"
#include "content/pictures/art/Sprites.h"
#include "support/Folders.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <deque>

using namespace content;
using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::array SETS{"noto", "fluent-emoji-flat", "fluent-emoji", "twemoji"};
constexpr int SIDE = 160;

/// The game's own drawings and picture sets.
class SubjectsTest : public testing::Test {
protected:
    SubjectsTest() {
        for (const fs::path& file : ListFiles(content / "backdrops/art", ".svg"))
            art.AddSymbols(ReadFile(file));
        subjects.Describe(ReadJsonInput(content / "backdrops/subjects.json"));
    }

    static std::deque<IconSet> LoadSets(const fs::path& content) {
        std::deque<IconSet> sets;
        for (const char* name : SETS)
            sets.emplace_back(content / "node_modules/@iconify-json" / name / "icons.json");
        return sets;
    }

    ArtSet::IconSets ListSets() const {
        ArtSet::IconSets list;
        for (std::size_t set = 0; set < SETS.size(); ++set)
            list.emplace_back(SETS[set], &icons[set]);
        return list;
    }

    const Subject& Drawn(const std::string& name, int set) const {
        return subjects.InSet(*subjects.Find({name}).front(), set);
    }

    Sprite Render(const Subject& subject) const { return {Look().Apply(subject.markup, palettes.at("day")), SIDE}; }

    const fs::path content = support::SourceFolder() / "content";
    const std::deque<IconSet> icons = LoadSets(content);
    ArtSet art{ListSets()};
    const Palettes palettes = ParsePalettes(ReadJsonInput(content / "backdrops/palettes.json"));
    Subjects subjects{art, palettes.at("day")};
};

bool Opaque(const Sprite& sprite, Vec2 point) {
    const Vec2i pixel = glm::clamp(Vec2i(point * (SIDE / ART_SIZE)), Vec2i(0), Vec2i(SIDE - 1));
    return sprite.pixels[static_cast<std::size_t>(pixel.y * SIDE + pixel.x)] >> 24 > 64;
}

/// The share of a row of the box that is painted.
float Coverage(const Sprite& sprite, float y) {
    float covered = 0;
    for (int x = 0; x < SIDE; ++x)
        covered += static_cast<float>(Opaque(sprite, {(static_cast<float>(x) + 0.5f) * ART_SIZE / SIDE, y}));
    return covered / SIDE;
}

/// The highest painted point of the drawing's column.
float TopAt(const Sprite& sprite, float x) {
    for (float y = 0; y < ART_SIZE; y += 0.5f)
        if (Opaque(sprite, {x, y}))
            return y;
    return ART_SIZE;
}

} // namespace

TEST_F(SubjectsTest, LeavesOutThePlateADrawingStandsOn) {
    // The hard-edged band of water under these boats, in these sets, spans the box in a single blue.
    const std::pair<const char*, std::vector<int>> plated[] = {{"speedboat", {1, 2, 3}},
                                                               {"ferry", {1, 2, 3}},
                                                               {"canoe", {1, 2, 3}},
                                                               {"person-rowing-boat", {1, 2, 3}},
                                                               {"ship", {3}},
                                                               {"sailboat", {3}},
                                                               {"motor-boat", {2, 3}}};
    for (const auto& [name, sets] : plated) {
        for (const int set : sets) {
            const Subject& boat = Drawn(name, set);
            const Rect bounds = subjects.Bounds(boat);
            // Below what is kept lies the band, as wide as the drawing.
            EXPECT_LT(bounds.max.y, ART_SIZE - 4) << name << " in " << SETS[set];
            EXPECT_GT(Coverage(Render(boat), bounds.max.y + 3), 0.85f * bounds.width() / ART_SIZE)
                << name << " in " << SETS[set];
        }
    }
    // A wall, a box or a body that goes on as wide as its foot is no plate, nor is the foot of a figure.
    const std::pair<const char*, int> whole[] = {
        {"town-house", 0}, {"office-block", 0}, {"factory", 3},      {"toolbox", 0},
        {"dog", 1},        {"mount-fuji", 0},   {"step-pyramid", 0}, {"hourglass-done", 1},
        {"telephone", 1},  {"lipstick", 1},     {"hindu-temple", 3}, {"classical-building", 1}};
    for (const auto& [name, set] : whole)
        EXPECT_GT(subjects.Measure(Drawn(name, set)).plate, ART_SIZE) << name << " in " << SETS[set];
}

TEST_F(SubjectsTest, AHatSitsOnTheHeadOfEverySetsDrawing) {
    for (const char* name : {"dog", "poodle", "guide-dog", "service-dog", "pig", "cat", "black-cat", "penguin",
                             "monkey", "puppy", "kitten"}) {
        for (int set = 0; set < std::ssize(SETS); ++set) {
            const Subject& animal = Drawn(name, set);
            const auto& head = subjects.Measure(animal).head;
            ASSERT_TRUE(head) << name;
            const Sprite sprite = Render(animal);
            // The brim rests on the top of the drawing, sunk into it between the ears, and no deeper.
            const float top = TopAt(sprite, head->top.x);
            EXPECT_GE(head->top.y, top - 1) << name << " in " << SETS[animal.set] << " at " << head->top.x;
            EXPECT_LT(head->top.y, top + head->width * 0.75f)
                << name << " in " << SETS[animal.set] << " at " << head->top.x;
        }
    }
}

TEST_F(SubjectsTest, ABodyOfOursTakesTheColourOfTheSetsHead) {
    // Each paints our seated body in one colour with the picture set's head on it.
    for (const char* name : {"kitten", "puppy", "piglet", "tiger-cub", "lion", "fox", "wolf", "koala", "panda"}) {
        for (int set = 0; set < std::ssize(SETS); ++set) {
            const std::string markup = art.Markup(name, set);
            const std::size_t body = markup.find("color=\"#");
            ASSERT_NE(body, std::string::npos) << name;
            const Color32 color = ListColors(std::string_view(markup).substr(body)).front();
            const auto head = ListColors(std::string_view(markup).substr(markup.find("<svg")));
            EXPECT_TRUE(std::ranges::any_of(head, [&](Color32 each) { return Resembles(each, color); }))
                << name << " in " << SETS[set];
        }
    }
}

TEST_F(SubjectsTest, FramesAsAPairOrWithYoungOnlyWhatLives) {
    const Shot& pair = SHOTS[2];
    const Shot& young = SHOTS[3];
    for (const char* name : {"fireplace", "barn", "fruit-bowl", "fondue", "tractor", "windmill"}) {
        EXPECT_FALSE(pair.Suits(Drawn(name, 0))) << name;
        EXPECT_FALSE(young.Suits(Drawn(name, 0))) << name;
        EXPECT_TRUE(SHOTS[0].Suits(Drawn(name, 0))) << name;
    }
    for (const char* name : {"dog", "duck", "horse", "kitten", "skier"})
        EXPECT_TRUE(pair.Suits(Drawn(name, 0)) && young.Suits(Drawn(name, 0))) << name;
}

TEST_F(SubjectsTest, ASetThatDrawsAFigureFromAboveLendsItFromAnother) {
    // Seen from above, a crocodile on the ground stands on its tail.
    for (const char* set : {"fluent-emoji-flat", "fluent-emoji"})
        EXPECT_NE(Drawn("crocodile", art.FindSet(set)).set, art.FindSet(set)) << set;
    EXPECT_EQ(Drawn("crocodile", art.FindSet("twemoji")).set, art.FindSet("twemoji"));
}

TEST_F(SubjectsTest, TellsAPlateFromTheFootOfAFigure) {
    const std::pair<const char*, const char*> drawings[] = {
        // A hull on a band of water across the frame.
        {"boat", R"(<rect y="70" width="100" height="30" fill="#3b9ee8"/><path d="M20 72h60l-8-14H28z" fill="#c0392b"/>
                    <rect x="46" y="24" width="4" height="34" fill="#6b4b2a"/>)"},
        // A hull nearly as wide as the water, sunk into it.
        {"wide-boat", R"(<rect y="70" width="100" height="30" fill="#3b9ee8"/>
                         <path d="M2 46h96l-6 30H8z" fill="#c0392b"/><rect x="30" y="30" width="30" height="16" fill="#fff"/>)"},
        // Steps of one stone, the lowest as wide as the frame.
        {"steps", R"(<rect y="80" width="100" height="20" fill="#cdbb8e"/><rect x="15" y="60" width="70" height="20"
                     fill="#cdbb8e"/><rect x="30" y="40" width="40" height="20" fill="#cdbb8e"/>
                     <rect x="44" y="40" width="12" height="60" fill="#a8966a"/>)"},
        // A foot of the colour of the figure's cap.
        {"glass", R"(<rect x="4" y="88" width="92" height="12" fill="#c07a40"/><rect x="4" width="92" height="12"
                     fill="#c07a40"/><path d="M14 12h72L54 50l32 38H14l32-38z" fill="#cfe8ff"/>)"},
        // A plinth whose sides slant.
        {"plinth", R"(<path d="M0 100l12-16h76l12 16z" fill="#8a8a8a"/><rect x="20" y="20" width="60" height="64"
                      fill="#c0392b"/>)"},
    };
    std::string symbols = "<svg>";
    for (const auto& [name, body] : drawings)
        symbols += fmt::format(R"(<symbol id="plate-{}">{}</symbol>)", name, body);
    art.AddSymbols(symbols + "</svg>");
    const std::pair<const char*, bool> cases[] = {
        {"boat", true}, {"wide-boat", true}, {"steps", false}, {"glass", false}, {"plinth", false}};
    for (const auto& [name, trimmed] : cases) {
        const float plate = subjects.Measure(*subjects.Find({fmt::format("plate-{}", name)}).front()).plate;
        EXPECT_EQ(plate <= ART_SIZE, trimmed) << name << " at " << plate;
        if (trimmed) {
            EXPECT_NEAR(plate, 70, 3) << name;
        }
    }
}
