/*
 * Feeds JSON texts through the packed configuration file and checks what typed reads give back.
 * The fixture's loader packs a text at the default path and has the one Config instance load it,
 * so a second load in a test replaces what the first one gave. Reads name a key and a fallback
 * whose type picks the conversion. Values given through Set lie over those of the file, and the
 * last tests check which reads they reach.
 */
#include "FoundationFixture.h"

using namespace engine;
using namespace foundation;
using testing::ElementsAre;
using testing::Pointee;

namespace {

class Configuration : public FoundationFixture {
protected:
    // Reads the key as text, so a list counts as present (it reads as an empty text) while a
    // section does not.
    static bool Has(std::string_view key) { return config().GetValue(key, "absent") != "absent"; }
    bool Load(std::string_view text) {
        Pack(Config::DEFAULT_PATH, text);
        return config().Load();
    }
};

TEST_F(Configuration, SectionsBecomeDottedKeysWithoutCommentsOrNulls) {
    // The section member "twice" and the plain key "a.twice" flatten to the same dotted key, and
    // the later one, 2, is kept.
    ASSERT_TRUE(Load(R"({"a": {"b": {"c": 30}, "#note": 1, "// old": {"x": 1}, "none": null, "twice": 1}, "a.twice": 2,
                         "list": ["x", 2]})"));
    EXPECT_EQ(config().GetValue("a.b.c", 0), 30);
    EXPECT_EQ(config().GetValue("a.twice", 0), 2);
    // Sections have no value of their own, keys starting with # or // vanish with all that is
    // below them, and a null leaves no key.
    for (const char* key : {"a", "a.b", "a.#note", "a.// old.x", "a.none"})
        EXPECT_FALSE(Has(key)) << key;
    EXPECT_THAT(config().GetArray<std::string>("list"), Pointee(ElementsAre("x", "2")));
    // A single value is not taken for a list of one; the result is a null pointer.
    EXPECT_EQ(config().GetArray<int>("a.b.c"), nullptr);
}

TEST_F(Configuration, WhenAKeyRepeatsTheLastOccurrenceWins) {
    // A repeated section replaces the former one whole instead of merging with it, so "s.k" is
    // gone once the second "s" is read. "s.j" goes from 2 to 3 to 4 in the order of the text.
    ASSERT_TRUE(Load(R"({"price": 10, "s": {"k": 1}, "price": 20, "s": {"j": 2}, "s.j": 3, "s": {"j": 4}})"));
    EXPECT_EQ(config().GetValue("price", 0), 20);
    EXPECT_EQ(config().GetValue("s.j", 0), 4);
    EXPECT_FALSE(Has("s.k"));
}

TEST_F(Configuration, OnlyAReadableFileCountsAsLoaded) {
    int loads = 0;
    const auto listening = config().OnLoaded.Subscribe([&] { ++loads; });
    // Nothing is packed at the default path yet, so this is the case of a missing file.
    EXPECT_FALSE(config().Load());
    EXPECT_TRUE(Load(R"({"a": 1})"));
    // A failed load also drops what the load before it gave: "a" is no longer found, and OnLoaded
    // stays silent.
    EXPECT_FALSE(Load("{"));
    EXPECT_FALSE(config().loaded());
    EXPECT_FALSE(Has("a"));
    EXPECT_EQ(loads, 1);
}

TEST_F(Configuration, EveryValueConvertsToEveryPlainType) {
    // Whole numbers are cut towards zero, so -2.75 gives -2. A text converts only if all of it is
    // a number, blanks around it aside; "12 apples" gives 0 and not the fallback. As a flag, the
    // number 0 is true; only a false, an empty text or a list is false here.
    const std::tuple<const char*, int, float, bool, const char*> cases[] = {{"-2.75", -2, -2.75f, true, "-2.75"},
                                                                            {"0", 0, 0, true, "0"},
                                                                            {"20.0", 20, 20, true, "20"},
                                                                            {R"(" +1.5e1 ")", 15, 15, true, " +1.5e1 "},
                                                                            {R"("12 apples")", 0, 0, true, "12 apples"},
                                                                            {R"(" FALSE ")", 0, 0, false, " FALSE "},
                                                                            {R"("")", 0, 0, false, ""},
                                                                            {"true", 0, 0, true, "True"},
                                                                            {"false", 0, 0, false, "False"},
                                                                            {"[1]", 0, 0, false, ""}};
    for (const auto& [json, integer, number, flag, text] : cases) {
        SCOPED_TRACE(json);
        Load(fmt::format(R"({{"key": {}}})", json));
        EXPECT_EQ(config().GetValue("key", 99), integer);
        EXPECT_EQ(config().GetValue("key", 99.0f), number);
        // The fallback is the opposite of the expected flag, so a read that fell back would fail
        // here, as it would with 99 and "?".
        EXPECT_EQ(config().GetValue("key", !flag), flag);
        EXPECT_EQ(config().GetValue("key", "?"), text);
    }
}

TEST_F(Configuration, AVectorThatIsNoNumbersGivesTheFallback) {
    // A part that is no number gives the fallback, but a wrong count of parts gives zero. In a
    // list, one bad element makes the whole list null.
    Load(R"({"good": "1,2", "bad": "1,x", "short": "1", "list": ["1,2", "1,x"]})");
    EXPECT_EQ(config().GetValue("good", Vec2(9)), Vec2(1, 2));
    EXPECT_EQ(config().GetValue("bad", Vec2(9)), Vec2(9));
    EXPECT_EQ(config().GetValue("short", Vec2(9)), Vec2(0));
    EXPECT_EQ(config().GetArray<Vec2>("list"), nullptr);
}

TEST_F(Configuration, AnOverrideReachesOnlyReadersOfItsType) {
    Load(R"({"key": 30})");
    EXPECT_EQ(config().GetValue("key", 0), 30);
    // Each Set fills a place of its own for whole numbers, text or lists. The float read below
    // still gets 30 from the file, as no float was set.
    EXPECT_TRUE(config().Set("key", 45));
    EXPECT_TRUE(config().Set("key", "text"));
    EXPECT_TRUE(config().Set("key", ParseJson("[1, 2.5]")));
    // Nulls, objects and lists of mixed types are refused with false, and what was set before
    // stays.
    for (const char* refused : {"null", "{}", R"({"a": 1})", R"([1, "a"])"})
        EXPECT_FALSE(config().Set("key", ParseJson(refused))) << refused;
    EXPECT_FALSE(config().Set("", 1));
    // Three thousand million is above the largest int, 2147483647. This throws instead of
    // returning false, and the 45 set before survives.
    EXPECT_THROW(config().Set("key", 3'000'000'000), std::overflow_error);

    EXPECT_EQ(config().GetValue("key", 0), 45);
    EXPECT_EQ(config().GetValue("key", 0.0f), 30);
    EXPECT_EQ(config().GetValue("key", ""), "text");
    EXPECT_THAT(config().GetArray<float>("key"), Pointee(ElementsAre(1, 2.5)));
}

} // namespace

TEST_F(Configuration, AnAmountOutOfRangeFallsBackToItsDefaultWithOneWarning) {
    // Both bounds belong to the range: 0 and 1000000 are accepted below.
    support::ExpectWarning("'price' of -1000 is not between 0 and 1000000; 7 is used instead");
    support::ExpectWarning("'price' of ");
    support::ExpectWarning("'multiplier' of -3.5");
    support::ExpectWarning("'multiplier' of 1000");
    // 2e9 still fits an int and is refused by the range alone, while 1e39 is beyond even a float.
    // A number held as text is checked like any other.
    const std::tuple<const char*, int, float> cases[] = {{"25", 25, 25},  {"0", 0, 0},   {"1000000", 1'000'000, 1e6f},
                                                         {"-1000", 7, 7}, {"2e9", 7, 7}, {R"("-1")", 7, 7},
                                                         {"1e39", 7, 7}};
    for (const auto& [json, integer, number] : cases) {
        SCOPED_TRACE(json);
        Load(fmt::format(R"({{"price": {}}})", json));
        EXPECT_EQ(config().GetAmount("price", 7), integer);
        EXPECT_EQ(config().GetAmount("price", 7.0f), number);
    }
    // The refused -1000 was read twice, as int and as float, so equal first and last positions
    // mean that the second read did not warn again.
    const std::string logged = support::LoggedText();
    EXPECT_EQ(logged.find("of -1000"), logged.rfind("of -1000")) << "warned at each read";

    // Overrides from the remote configuration pass the same check, and give way to the game's own value.
    Load(R"({"multiplier": 1.5})");
    // The order of choice is override, then file, then fallback: a refused override yields 1.5
    // from the file, not the 1.0 passed in.
    ASSERT_TRUE(config().Set("multiplier", -3.5));
    EXPECT_EQ(config().GetAmount("multiplier", 1.0f, Config::MULTIPLIER_CEILING), 1.5f);
    ASSERT_TRUE(config().Set("multiplier", 1000.0));
    EXPECT_EQ(config().GetAmount("multiplier", 1.0f, Config::MULTIPLIER_CEILING), 1.5f);
    ASSERT_TRUE(config().Set("multiplier", 2.5));
    EXPECT_EQ(config().GetAmount("multiplier", 1.0f, Config::MULTIPLIER_CEILING), 2.5f);
}
