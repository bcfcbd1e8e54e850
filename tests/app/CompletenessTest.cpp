/*
 * Checks that names used in source code and templates lead to something in the packed resources.
 * The helpers read the texts, walk the templates and pick literals out of calls, and the tests
 * compare the two sides. Texts and sounds are looked up in their JSON files, while screens, popups
 * and templates are really created in a running test game. Most checks are expectations, so one
 * run reports many broken names together.
 */
#include "SourceFile.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/strings/StringManager.h"
#include "support/Folders.h"
#include "support/TestGame.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"

#include <gtest/gtest.h>

#include <cctype>

// Whatever the code or a template names must exist. Nothing is listed here: the tests find the ids by themselves.

using namespace engine;
using namespace foundation;
using support::SourceFile;

namespace {

/// The numbers of each text's placeholders, by its id.
using Texts = std::map<std::string, std::set<int>>;

Resources Packed() {
    return Resources(support::BuildFolder() / "resources");
}

std::set<int> Placeholders(std::string_view text) {
    std::set<int> numbers;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // "{0}:{1}" gives 0 and 1. A brace before anything but a digit is no placeholder, which
        // leaves room for braces that mark a highlight.
        if (text[i] == '{' && std::isdigit(static_cast<unsigned char>(text[i + 1])))
            numbers.insert(text[i + 1] - '0');
    }
    return numbers;
}

Texts ReadTexts(const std::string& language) {
    const Json listed = Packed().ReadJson(StringManager::PATH).at("languages").at(language).at("files");
    Texts texts;
    for (const std::string& path : Packed().List("JSON/Strings/" + language)) {
        // Fails for a file that the index leaves out and for one that it lists twice.
        EXPECT_EQ(std::count(listed.begin(), listed.end(), path), 1) << path << " must be listed in the index";
        const Json file = Packed().ReadJson(path);
        for (const auto& [id, text] : file.items()) {
            EXPECT_NE(text, "") << id << " is empty in " << path;
            // emplace keeps the first text of an id and returns false for a second, even when that
            // comes from another file.
            EXPECT_TRUE(texts.emplace(id, Placeholders(text.get<std::string>())).second) << id << " is given twice";
        }
    }
    return texts;
}

void ExpectText(const Texts& texts, const std::string& id, std::size_t argumentCount, const std::string& user) {
    const auto text = texts.find(id);
    // Only the highest number matters: a text with {0} and {2} needs three arguments, and two
    // leave it unfilled. Arguments that the text does not use are accepted.
    if (text == texts.end())
        ADD_FAILURE() << user << " names the text " << id << ", which does not exist";
    else if (!text->second.empty() && *text->second.rbegin() >= static_cast<int>(argumentCount))
        ADD_FAILURE() << user << " leaves a placeholder of " << id << " unfilled";
}

bool LooksLikeTextID(const std::string& literal) {
    // "menu-play" looks like an id; "menu" and "Menu-play" do not. The search for the hyphen comes
    // first because it rules out an empty literal, on which front() must not be called.
    return literal.find('-') != std::string::npos && std::islower(static_cast<unsigned char>(literal.front())) &&
           literal.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string::npos;
}

/// Calls `visit` with the path of the file and the value, for every member of that name in any template or style.
void ForEachInTemplates(const std::string& key, const std::function<void(const std::string&, const Json&)>& visit) {
    for (const std::string& path : Packed().List("Prefabs")) {
        // Flattening gives each leaf a path such as "/children/0/LocalizedText/id", so a key may
        // span two levels. The slash put before the key stops it from matching the tail of a
        // longer name.
        const Json leaves = Packed().ReadJson(path).flatten();
        for (const auto& [pointer, value] : leaves.items()) {
            if (pointer.ends_with("/" + key) && !value.is_null())
                visit(path, value);
        }
    }
}

/// The literals of one argument in all calls of the functions.
std::vector<std::string> Passed(const SourceFile& file, const std::set<std::string_view>& functions,
                                std::size_t index) {
    std::vector<std::string> literals;
    for (const SourceFile::Call& call : file.CallsOf(functions)) {
        // Calls that leave out the argument are passed over. One argument may contribute several
        // literals, or none.
        if (index < call.arguments.size())
            literals.insert(literals.end(), call.arguments[index].begin(), call.arguments[index].end());
    }
    return literals;
}

} // namespace

TEST(Completeness, EveryLanguageHasTheSameTextsWithTheSamePlaceholders) {
    const Texts english = ReadTexts("en");
    // Without any English texts the later comparisons could pass and prove nothing.
    ASSERT_FALSE(english.empty());
    for (const char* language : {"de", "fr", "es"}) {
        Texts differing;
        // Compares ids together with their placeholders, relying on the sorted order of both maps.
        // An id whose placeholders differ comes out of both sides, but the map keeps it once, so
        // it is reported once per language.
        std::ranges::set_symmetric_difference(english, ReadTexts(language), std::inserter(differing, differing.end()));
        for (const auto& [id, placeholders] : differing)
            ADD_FAILURE() << id << " is missing, or has other placeholders, in en or " << language;
    }
}

TEST(Completeness, EveryTextThatIsNamedExistsAndGetsItsArguments) {
    const Texts texts = ReadTexts("en");
    ForEachInTemplates("LocalizedText/id", [&](auto& path, const Json& id) { ExpectText(texts, id, 0, path); });
    // Three arguments, because CountdownText fills in the hours, minutes and seconds.
    ForEachInTemplates("formatID", [&](auto& path, const Json& id) { ExpectText(texts, id, 3, path); });
    for (const char* mode : {"Basic", "Premium", "Daily", "Weekly"}) {
        const Json catalog = Packed().ReadJson(fmt::format("Levels/{}/Levels.json", mode));
        for (const Json& world : catalog.at("worlds"))
            ExpectText(texts, world.at("name"), 0, mode);
    }

    for (const SourceFile& file : SourceFile::ReadAll()) {
        for (const SourceFile::Call& call : file.CallsOf({"Localize", "GetString", "FormatString", "SetID"})) {
            // The first argument holds the id and the others fill the placeholders: Localize(id,
            // a, b) covers {0} and {1}.
            for (const std::string& id : call.arguments.front())
                ExpectText(texts, id, call.arguments.size() - 1, file.name());
        }
        // Loose literals are searched only in files that deal with texts, since a hyphenated word
        // elsewhere may be something else.
        if (!file.Mentions("Localize") && !file.Mentions("StringManager") && !file.Mentions("LocalizedText"))
            continue;
        // An id may also come from a table, or be put together from pieces.
        for (const std::string& piece : file.Literals()) {
            // Being part of some id is enough, so a prefix that is completed at run time passes.
            const auto contains = [&](const auto& text) { return text.first.find(piece) != std::string::npos; };
            EXPECT_TRUE(!LooksLikeTextID(piece) || std::ranges::any_of(texts, contains))
                << file.name() << " seems to name the text " << piece << ", which does not exist";
        }
    }
}

TEST(Completeness, EverySoundThatIsNamedExists) {
    const Json effects = Packed().ReadJson(SoundEffectManager::PATH).at("effects");
    const auto expectSound = [&](const std::string& user, const std::string& id) {
        // An empty id passes, as it names no sound.
        EXPECT_TRUE(id.empty() || effects.contains(id))
            << user << " names the sound " << id << ", which does not exist";
    };
    ForEachInTemplates("soundID", expectSound);
    for (const SourceFile& file : SourceFile::ReadAll()) {
        // Covers ids written straight into a call as well as those kept in constants.
        for (const auto& ids : {Passed(file, {"PlaySound"}, 0), file.ConstantsNamed("SOUND")}) {
            for (const std::string& id : ids)
                expectSound(file.name(), id);
        }
    }
}

TEST(Completeness, EveryScreenAndPopupInitializes) {
    // Stays alive to the end of the test, although nothing below mentions it, because the managers
    // are used while the game runs.
    const support::TestGame game;
    const auto expectAll = [](auto& registry) {
        for (const std::string& name : registry.names())
            EXPECT_TRUE(registry.Obtain(name)) << name;
    };
    expectAll(ui::ScreenManager::instance().registry());
    expectAll(ui::PopupManager::instance().registry());
}

TEST(Completeness, EveryTemplateInstantiatesAndEveryNameThatIsBoundIsInOne) {
    const support::TestGame game;
    SceneObject& root = game.runtime().scene().root();
    SceneObject& shelf = root.CreateChild("Shelf");
    // Switched off before anything is put on it, so that the templates are built under an inactive
    // parent.
    shelf.SetActive(false);
    for (const std::string& path : Packed().List("Prefabs")) {
        // Instantiate takes the path without its extension. Styles and scenes are left out here.
        if (!path.starts_with("Prefabs/Styles/") && !path.starts_with("Prefabs/Scenes/"))
            Log::CatchErrors(path, [&] { Instantiate(path.substr(0, path.rfind('.')), shelf); });
    }

    // Elements bind their parts only when a screen makes them, which starting the game does not prove.
    std::set<std::string> names;
    // Starts at the root and comes after the loop, so it takes in the game's own objects as well
    // as the shelf.
    root.VisitSubtree([&](const SceneObject& object) { names.insert(object.name()); });
    const auto sources = SourceFile::ReadAll();
    for (const SourceFile& file : sources) {
        // Names from all files are gathered before any is checked, as one file may bind what
        // another creates.
        const auto given = Passed(file, {"CreateChild", "SetName"}, 0);
        names.insert(given.begin(), given.end());
    }
    for (const SourceFile& file : sources) {
        // The path is the second argument of Bind but the first of Get.
        for (const auto& paths : {Passed(file, {"Bind"}, 1), Passed(file, {"Get"}, 0)}) {
            for (const std::string& path : paths) {
                // Only the names of objects begin with a capital.
                const std::string name = path.substr(path.rfind('/') + 1);
                // "Frame/Close" is looked up as "Close". Without a slash rfind gives npos, and
                // adding 1 wraps to 0, so the whole path is the name.
                EXPECT_TRUE(!std::isupper(name[0]) || names.contains(name))
                    << file.name() << " binds " << path << ", which no template has";
            }
        }
    }
}
