/*
 * Writes small JSON prefabs into a temporary folder, instantiates them below the root of a stage
 * that reads from that folder, and checks the objects that result. The files are read when a
 * template is instantiated or a scene is loaded, so a test can write its own after the fixture has
 * built the stage. An error must surface as an exception from a direct instantiation, but as a
 * warning from a scene load.
 */
#include "engine/canvas/Image.h"
#include "engine/templates/Instantiate.h"
#include "support/LogWatch.h"
#include "support/stages/Stage.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class Templates : public testing::Test {
protected:
    Templates() {
        std::filesystem::create_directories(m_folder.path() / "Prefabs/Styles");
        Write("Styles/Test", R"({"colors": {"gold": "#ffcc00"},
            "styles": {"big": {"size": 200}, "golden": {"style": "big", "Image": {"color": "gold 0.5"}}}})");
        Write("Frame", R"({"size": 100, "Button": {}, "children": [
            {"name": "Title"}, {"name": "Close"}, {"name": "Content", "anchor": "stretch", "margins": [10, 20, 30, 40]}]})");
    }

    void Write(const std::string& name, std::string_view text) {
        WriteFileAtomically(m_folder.path() / "Prefabs" / (name + ".json"), text);
    }

    // Declared before the stage, which is built from its path and must be destroyed before the
    // folder goes.
    TemporaryFolder m_folder;
    support::Stage m_stage{m_folder.path()};
};

} // namespace

TEST_F(Templates, StylesOwnKeysAndOverridesAreLaidOverANestedTemplate) {
    Write("Popup", R"({"template": "Prefabs/Frame", "style": "golden", "Button": null, "// why": "a comment",
        "children": [{"name": "Extra"}],
        "overrides": {"Title": {"name": "Heading", "active": false}, "Close": null,
                      "Content": {"children": [{"template": "Prefabs/Frame"}]}}})");
    SceneObject& popup = Instantiate("Prefabs/Popup", m_stage.root());

    std::string paths;
    popup.VisitSubtree([&](SceneObject& object) { paths += object.name() + " "; });
    // The null override removes Close and the renamed Title stays in its place, while the nested
    // Frame keeps its own Title and Close. Children added by the outer file follow those of its
    // template.
    EXPECT_EQ(paths, "Popup Heading Content Frame Title Close Content Extra ");
    // Only the Image from the style is left, as null removed the Button that Frame brings.
    EXPECT_EQ(popup.components().size(), 1u);
    EXPECT_EQ(popup.Require<Image>().color().ToColor32(), (Color32{255, 204, 0, 128}));
    EXPECT_FALSE(popup.Get("Heading").active());
    // The style's size of 200 beats Frame's 100, so on the 1080 by 1920 canvas the popup spans 440
    // to 640 and 860 to 1060. Margins are taken as left, top, right, bottom: 440 + 10, 860 + 40,
    // 640 - 30, 1060 - 20.
    EXPECT_EQ(popup.Get("Content").worldRect(), (Rect{{450, 900}, {610, 1040}}));
}

TEST_F(Templates, AMistakeNamesTheFileAndTheObjectAndLeavesNothingBehind) {
    // The first case must stay first: it refers to Bad0, the name that index 0 gives to its own
    // file.
    const std::pair<std::string, std::string> CASES[] = {
        {R"("template": "Prefabs/Bad0")", "contains itself"},
        {R"("Imgae": {})", "unknown component \"Imgae\""},
        {R"("sise": 3)", "unknown key \"sise\""},
        {R"("Image": {"colour": "#fff"})", "Image: unknown key \"colour\""},
        {R"("Image": {"sprite": "Unicorn"})", "unknown sprite \"Unicorn\""},
        {R"("Image": {"color": "silver"})", "names no colour"},
        {R"("size": [1, 2, 3])", "\"size\" must be"},
        {R"("style": "plain")", "unknown style \"plain\""},
        {R"("ScrollView": {"content": "Nowhere"})", "names no object"},
        {R"("overrides": {"Nobody": {}})", "no \"Nobody\" to override"},
        {R"("template": "Prefabs/Missing")", "Missing.json"},
    };
    int index = 0;
    for (const auto& [keys, message] : CASES) {
        const std::string name = "Bad" + std::to_string(index++);
        // The mistake sits in a child, so the parent is already under way when it is found and has
        // to be removed again.
        Write(name, R"({"children": [{"name": "Culprit", )" + keys + "}]}");
        EXPECT_THAT([&] { Instantiate("Prefabs/" + name, m_stage.root()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(testing::HasSubstr(name + ".json"),
                                                                              testing::HasSubstr("Culprit"),
                                                                              testing::HasSubstr(message))));
        EXPECT_TRUE(m_stage.root().children().empty());
    }
}

TEST_F(Templates, ScenesAreAddedOverEachOtherAndAFailedLoadEnds) {
    support::ExpectWarning("Could not load a scene");
    Write("Second", "{}");
    m_stage.runtime().LoadScene("Prefabs/Frame");
    const auto second = m_stage.runtime().LoadSceneAsync("Prefabs/Second");
    // A failed load also counts as done, so that whoever waits for it does not wait forever.
    const auto missing = m_stage.runtime().LoadSceneAsync("../Second");
    EXPECT_FALSE(second->done);

    m_stage.Step();
    EXPECT_TRUE(second->done && missing->done);
    EXPECT_EQ(m_stage.Get("Second").siblingIndex(), 1);
    // An empty file gives an object that fills the canvas.
    EXPECT_EQ(m_stage.Get("Second").size(), Vec2(1080, 1920));
}
