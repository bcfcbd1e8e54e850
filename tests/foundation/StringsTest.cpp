/*
 * Checks how texts are chosen, loaded, formatted and shown. The fixture packs an index of
 * languages with their string files and sets a shared Locale, and a test may replace any of these
 * before it starts the StringManager. Starting it picks the language from the profile and the
 * system; after that LoadLanguage switches it, and labels in the scene follow. The last test
 * formats patterns without a manager.
 */
#include "FoundationFixture.h"
#include "engine/text/Locale.h"
#include "engine/text/Text.h"
#include "foundation/profile/Profile.h"
#include "foundation/strings/StringManager.h"

using namespace engine;
using namespace foundation;

namespace {

class Strings : public FoundationFixture {
protected:
    Strings() {
        Pack(StringManager::PATH, R"({"languages": {
            "en": {"systemLanguageName": "English", "files": ["en.json", "absent.json", "more.json"]},
            "de": {"systemLanguageName": "GERMAN", "files": ["de.json"]}}})");
        // In this raw string `lines` holds two backslashes, which JSON reads as one, followed by
        // an n. The manager turns that pair into a real line break.
        Pack("en.json", R"({"hello": "Hello", "twice": "first", "lines": "a\\nb", "count": "{0} of {1}"})");
        Pack("more.json", R"({"twice": "second"})");
        Pack("de.json", R"({"hello": "Hallo"})");
        Shared<Locale>() = Locale("en_US");
    }

    static std::string& chosen() { return Profile::instance().settings().general.language; }
};

TEST_F(Strings, TheProfileChoosesTheLanguageOrElseTheSystemOrElseTheIndex) {
    // An empty choice is replaced by the language found and kept in the profile. The unknown "xx"
    // stays in the profile, and it leads to "en" although the system's German is available.
    const std::array<const char*, 4> cases[] = {
        // The profile's, the system's, the one loaded, the profile's afterwards.
        {"", "de_CH", "de", "de"},
        {"", "ja_JP", "en", "en"},
        {"en", "de_CH", "en", "en"},
        {"xx", "de_CH", "en", "xx"}};
    for (const auto& [stored, system, loaded, kept] : cases) {
        chosen() = stored;
        Shared<Locale>() = Locale(system);
        EXPECT_EQ(Start<StringManager>().currentLanguageID(), loaded) << stored << ' ' << system;
        EXPECT_EQ(chosen(), kept);
    }
}

TEST_F(Strings, LaterFilesWinAndUnknownIdsGiveNothing) {
    auto& strings = Start<StringManager>();
    EXPECT_EQ(strings.GetString("twice"), "second");
    EXPECT_EQ(strings.GetString("lines"), "a\nb");
    EXPECT_EQ(Localize("count", 2, std::string("five")), "2 of five");
    EXPECT_EQ(strings.FormatString("absent", 1), std::nullopt);

    // A failed load still drops the texts of the old language, while the id goes on naming it.
    EXPECT_FALSE(strings.LoadLanguage("xx"));
    EXPECT_EQ(strings.GetString("hello"), std::nullopt);
    EXPECT_EQ(strings.currentLanguageID(), "en");
}

TEST_F(Strings, ABrokenFileCostsItsTextsAndABrokenIndexAll) {
    // The warning has to be announced before the manager starts, since the files are read then.
    // more.json still loads after the broken file, so `twice` is found.
    support::ExpectWarning("Failed to load strings from 'en.json'");
    Pack("en.json", "{");
    EXPECT_EQ(Start<StringManager>().GetString("twice"), "second");

    support::ExpectWarning("[StringManager] Failed to load string index from 'JSON/Strings/Strings.json'");
    Pack(StringManager::PATH, "{}");
    EXPECT_FALSE(Start<StringManager>().initialized());
}

TEST_F(Strings, LabelsFollowTheLanguageEvenIfHiddenOrOlderThanTheManager) {
    // The labels exist before the manager and must be filled in once it starts. A LocalizedText
    // without an id takes the label's own text as its id, here "hello". It has to remember that
    // id, because the label soon reads "Hello" and must still become "Hallo".
    m_stage.Build(R"({"name": "Labels", "children": [
        {"name": "ById", "Text": {}, "LocalizedText": {"id": "hello"}},
        {"name": "ByText", "Text": {"text": "hello"}, "LocalizedText": {}},
        {"name": "Unknown", "Text": {"text": "kept"}, "LocalizedText": {"id": "absent"}}]})");
    auto& strings = Start<StringManager>();
    EXPECT_EQ(m_stage.Get<Text>("ByText").text(), "Hello");

    m_stage.Get("ByText").SetActive(false);
    strings.LoadLanguage("de");
    m_stage.Get("ByText").SetActive(true);
    EXPECT_EQ(m_stage.Get<Text>("ById").text(), "Hallo");
    EXPECT_EQ(m_stage.Get<Text>("ByText").text(), "Hallo");
    EXPECT_EQ(m_stage.Get<Text>("Unknown").text(), "kept");
}

TEST_F(Strings, NumbersAreGroupedAsTheLanguageWritesThem) {
    Pack(StringManager::PATH, R"({"languages": {
        "en": {"systemLanguageName": "English", "files": ["n.json"]},
        "de": {"systemLanguageName": "German", "files": ["n.json"]},
        "fr": {"systemLanguageName": "French", "files": ["n.json"]}}})");
    Pack("n.json", R"({"coins": "{0:N0} coins"})");
    // The language decides the separator, but a device set to the same language adds its region:
    // German on de_CH gives 14’000, on en_US 14.000. The French text has a no-break space, which
    // looks like a plain one in a failure message.
    const std::array<const char*, 3> cases[] = {// The device's locale, the language, the text.
                                                {"en_US", "en", "14,000 coins"},
                                                {"en_US", "de", "14.000 coins"},
                                                {"de_DE", "fr", "14\u00a0000 coins"},
                                                {"de_CH", "de", "14’000 coins"}};
    auto& strings = Start<StringManager>();
    for (const auto& [device, language, text] : cases) {
        Shared<Locale>() = Locale(device);
        strings.LoadLanguage(language);
        EXPECT_EQ(Localize("coins", 14000), text) << device << ' ' << language;
    }
}

TEST(CompositeFormat, FillsWhatItCanAndLeavesTheRest) {
    const FormatArgument arguments[] = {1234, -7, 2.5, "{0}"};
    // Doubled braces stand for single ones, and an inserted "{0}" isn't filled in again. D2 pads
    // the digits without counting the sign, so -7 becomes -07. Places without an argument or a
    // closing brace stay as written.
    const std::pair<const char*, const char*> cases[] = {{"{1} {0} {1}", "-7 1234 -7"},
                                                         {"{0:n0} {2:N2} {2:F3} {2}", "1.234 2,50 2,500 2,5"},
                                                         {"{1:D2} {0:x4} {0:X}", "-07 04d2 4D2"},
                                                         {"{{{0}}} {{1}} {3}", "{1234} {1} {0}"},
                                                         {"{4} {x} {} } {0", "{4} {x} {} } {0"}};
    for (const auto& [pattern, text] : cases)
        EXPECT_EQ(CompositeFormat(pattern, arguments, Locale("de_DE")), text);
}

} // namespace
