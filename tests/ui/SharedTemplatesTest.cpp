/*
 * Builds shared UI templates on a stage and checks them after a layout step. One test takes
 * control templates one by one and wants the shorter side of each to measure at least 100. The
 * other fills a popup with long texts and compares the frame with its height when empty.
 */
#include "engine/controls/Control.h"
#include "engine/templates/Instantiate.h"
#include "engine/text/Text.h"
#include "support/stages/UiStage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Testing two opposite corners is enough, because the rectangles are upright: the other two
// corners share their coordinates.
bool Encloses(const SceneObject& outer, const SceneObject& inner) {
    return outer.worldRect().Contains(inner.worldRect().min) && outer.worldRect().Contains(inner.worldRect().max);
}

class SharedTemplatesTest : public testing::Test, protected support::UiStage {};

} // namespace

TEST_F(SharedTemplatesTest, EveryControlIsLargeEnoughToTouch) {
    for (const char* name : {"TextButton", "IconButton", "ButtonClose", "VideoButton", "PriceButton", "CoinCounter",
                             "Toggle", "Slider", "RangeSlider", "Dropdown", "TextInput"}) {
        SceneObject& object = Instantiate(std::string("Prefabs/UI/") + name, root());
        Step();
        const Control* control = object.GetComponentInChildren<Control>();
        ASSERT_TRUE(control) << name;
        EXPECT_GE(std::min(control->object().size().x, control->object().size().y), 100) << name;
    }
}

TEST_F(SharedTemplatesTest, APopupGrowsAroundLongTexts) {
    Build(R"({"template": "Prefabs/UI/PopupFrame", "overrides": {
        "Content": {"style": "column", "children": [{"name": "Body", "style": "paragraph"}]},
        "Buttons": {"children": [{"name": "ButtonBuy", "template": "Prefabs/UI/PriceButton"}]}}})");
    Step();
    // This has to be read before the texts are set, as the growth is measured against it.
    const float emptyHeight = Get("Frame").size().y;

    Get<Text>("Body").SetText("One\nTwo\nThree\nFour\nFive\nSix\nSeven\nEight");
    Get<Text>("Label").SetText("Débloquer maintenant");
    Get<Text>("PriceText").SetText(R"(<sprite name="Coin">12500)");
    Step();

    EXPECT_GT(Get("Frame").size().y, emptyHeight + 300);
    EXPECT_TRUE(Encloses(Get("Content"), Get("Body")));
    EXPECT_TRUE(Encloses(Get("Frame"), Get("ButtonBuy")));
    // The y axis points up, so the button lies under the content when its top edge is lower than
    // the content's bottom edge.
    EXPECT_LT(Get("ButtonBuy").worldRect().max.y, Get("Content").worldRect().min.y);
    for (const char* label : {"Label", "PriceText"}) {
        EXPECT_TRUE(Encloses(Get("ButtonBuy"), Get(label))) << label;
        EXPECT_FALSE(Get<Text>(label).overflows()) << label;
    }
}
