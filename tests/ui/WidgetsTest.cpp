/*
 * Each test builds a small scene from JSON on its own stage, drives a widget through calls, steps
 * or taps, and reads back the text, rectangle or active state that results. Some checks follow a
 * call directly, without a step in between, and so require the widget to update at once. The
 * expected rectangles belong to a view 1080 wide and 1920 high with y pointing up, in which an
 * object without an anchor sits around the centre (540, 960).
 */
#include "foundation/profile/Profile.h"
#include "foundation/strings/StringManager.h"
#include "support/stages/UiStage.h"
#include "ui/widgets/CountdownText.h"
#include "ui/widgets/CurrencyCounter.h"
#include "ui/widgets/ScrollViewHelper.h"
#include "ui/widgets/SlicedProgressBar.h"
#include "ui/widgets/TextHighlight.h"
#include "ui/widgets/TextWidthLimit.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace foundation;
using namespace ui;
using support::UiStage;

TEST(CurrencyCounter, FollowsTheProfileUnlessItIsHeldForAReward) {
    UiStage stage;
    auto& counter = stage.Make<CurrencyCounter>(
        R"({"CurrencyCounter": {"type": "coins", "text": "Count"}, "children": [{"name": "Count", "Text": {}}]})");
    const Text& label = stage.Get<Text>("Count");
    ProfilePlayer& player = Profile::instance().player();
    player.SetCoins(1200);
    stage.Step();
    EXPECT_EQ(label.text(), "1200");

    counter.SetAutoUpdate(false);
    player.AddCoins(50);
    stage.Step();
    // The argument acts as a delay: after 0.45 s the old amount still stands, and at 0.65 s the
    // new one is shown with the label scaled up to 1.25.
    counter.Animate(0.5f);
    stage.Wait(0.45);
    EXPECT_EQ(label.text(), "1200");
    stage.Wait(0.2);
    EXPECT_EQ(label.text(), "1250");
    EXPECT_NEAR(label.object().scale().x, 1.25, 0.01);

    // While held, the counter ignores the profile even after its animation, so 1251 appears only
    // when automatic updates return, and then without a step.
    player.AddCoins(1);
    stage.Wait(1);
    EXPECT_EQ(label.text(), "1250");
    counter.SetAutoUpdate(true);
    EXPECT_EQ(label.text(), "1251");
}

TEST(CountdownText, ShowsWholeHoursInTheCurrentLanguage) {
    const TemporaryFolder resources;
    WriteFile(resources / StringManager::PATH, R"({"languages": {"en": {"id": "en", "files": ["en.json"]},
                                                                  "de": {"id": "de", "files": ["de.json"]}}})");
    WriteFile(resources / "en.json", R"({"timer": "{0}:{1:D2}:{2:D2}"})");
    WriteFile(resources / "de.json", R"({"timer": "{0} Std."})");
    UiStage stage(resources.path());
    auto& strings = stage.root().AddComponent<StringManager>();
    strings.Init();
    strings.LoadLanguage("en");
    auto& countdown = stage.Make<CountdownText>(R"({"Text": {}, "CountdownText": {"formatID": "timer"}})");
    const Text& label = countdown.object().Require<Text>();

    // A negative time is shown as zero rather than with a minus sign.
    countdown.Show(TimeSpan::FromSeconds(-5));
    EXPECT_EQ(label.text(), "0:00:00");
    countdown.ShowText("Over");
    // The same zero time was shown before the fixed text, so a countdown that skipped unchanged
    // times without regard to ShowText would leave "Over" standing.
    countdown.Show({});
    EXPECT_EQ(label.text(), "0:00:00");
    // This is 108065.9 s: 30 hours, 1 minute and 5.9 seconds. Hours run on past 24 instead of
    // turning into days, and the fraction is cut off, not rounded.
    countdown.Show(TimeSpan::FromSeconds(30 * 3600 + 65.9));
    EXPECT_EQ(label.text(), "30:01:05");
    // Changing the language rewrites the label without another call to Show, so the countdown has
    // to remember its time.
    strings.LoadLanguage("de");
    EXPECT_EQ(label.text(), "30 Std.");
}

TEST(SlicedProgressBar, GrowsFromItsPinnedEdgeWhetherSizedOrStretched) {
    // The full bar spans 340 to 740 and 910 to 1010. A quarter is 100 of its width or 25 of its
    // height, kept at the edge where the direction starts; topToBottom therefore keeps the upper
    // 985 to 1010.
    const std::pair<const char*, Rect> quarters[] = {{"leftToRight", {{340, 910}, {440, 1010}}},
                                                     {"rightToLeft", {{640, 910}, {740, 1010}}},
                                                     {"topToBottom", {{340, 985}, {740, 1010}}},
                                                     {"bottomToTop", {{340, 910}, {740, 935}}}};
    UiStage stage;
    // Both placements give the same full rectangle, since 1080 - 2 * 340 = 400 and 1920 - 2 * 910
    // = 100. One set of expectations serves both.
    for (const char* placement : {R"("size": [400, 100])", R"("anchor": "stretch", "margins": [340, 910, 340, 910])"}) {
        for (const auto& [direction, quarter] : quarters) {
            SCOPED_TRACE(fmt::format("{} {}", placement, direction));
            auto& bar = stage.Make<SlicedProgressBar>(fmt::format(
                R"({{{}, "Image": {{"sprite": "BarFillGold"}}, "SlicedProgressBar": {{"direction": "{}"}}}})",
                placement, direction));
            // Amounts outside 0 to 1 are clamped: -0.2 leaves an empty rectangle and 1.5 just the
            // full one.
            bar.SetFillAmount(-0.2f);
            EXPECT_TRUE(bar.object().worldRect().empty());
            bar.SetFillAmount(1.5f);
            EXPECT_EQ(bar.object().worldRect(), Rect({340, 910}, {740, 1010}));
            bar.SetFillAmount(0.25f);
            // The step runs the layout, which must not undo the size that the fill amount gave the
            // bar.
            stage.Step();
            EXPECT_EQ(bar.object().worldRect(), quarter);
        }
    }
}

TEST(ScrollViewHelper, LinesAChildUpAsFarAsTheListReaches) {
    using namespace ScrollViewHelper;
    UiStage stage;
    auto& list = stage.Make<ScrollView>(R"({"size": [400, 400], "ScrollView": {"content": "Content"}, "children": [
        {"name": "Content", "anchor": "top", "size": [400, 2000], "children": [
            {"name": "Middle", "size": [400, 100]}, {"name": "Last", "anchor": "bottom", "size": [400, 100]}]}]})");
    const Rect viewport = list.viewport().worldRect();
    const SceneObject& middle = stage.Get("Middle");

    // The offset moves the target along y, so -250 puts the child's top edge 250 below that of the
    // viewport.
    ScrollToChild(list, middle, ChildAlignment::TOP, -250);
    EXPECT_NEAR(middle.worldRect().max.y, viewport.max.y - 250, 0.01);
    ScrollToChild(list, middle, ChildAlignment::BOTTOM);
    EXPECT_NEAR(middle.worldRect().min.y, viewport.min.y, 0.01);
    // The child is centred by default. Its middle lies 1000 below the content's top, so the
    // viewport starts at 800 of the 1600 that can be scrolled, which is 0.5.
    EXPECT_NEAR(GetChildScrollPosition(list, middle), 0.5, 0.0001);
    // Position 0 is the lower end. Bringing this child to the top would need 1900 of the 1600
    // available, so the result stops there.
    EXPECT_EQ(GetChildScrollPosition(list, stage.Get("Last"), ChildAlignment::TOP), 0);

    // Content as high as the viewport leaves a scroll range of zero to divide by; the helper then
    // answers with the current position.
    list.content().SetSize({400, 400});
    EXPECT_EQ(GetChildScrollPosition(list, middle, ChildAlignment::TOP), list.verticalPosition());
}

TEST(ResizeToLocators, SpansItsMarkers) {
    UiStage stage;
    stage.Build(R"({"children": [{"name": "A", "position": [-40, 40]}, {"name": "B", "position": [60, -160]},
                                 {"name": "Span", "ResizeToLocators": {"topLeft": "A", "bottomRight": "B"}}]})");
    stage.Step();
    // Around the centre (540, 960), A lies at (500, 1000) and B at (600, 800). The left and top
    // edges come from A, the right and bottom ones from B.
    EXPECT_EQ(stage.Get("Span").worldRect(), Rect({500, 800}, {600, 1000}));
}

TEST(TextHighlight, ColorsWhatStandsBetweenBraces) {
    UiStage stage;
    const auto& label = stage.Make<Text>(R"({"Text": {"text": "a {b} {c"}, "TextHighlight": {"color": "#0a0b0c80"}})");
    stage.Step();
    // The alpha digits are dropped from the tag, and a brace that is never closed colors the rest
    // of the text.
    EXPECT_EQ(label.text(), "a <color=#0a0b0c>b</color> <color=#0a0b0c>c");
}

TEST(TextWidthLimit, CutsBetweenCharactersUntilTheEllipsisFits) {
    UiStage stage;
    auto& label = stage.Make<Text>(R"({"Text": {"text": "Fits"}, "TextWidthLimit": {"maxWidth": 200}})");
    stage.Step();
    EXPECT_EQ(label.text(), "Fits");

    label.SetText("éééééééééééééé");
    stage.Step();
    // An "é" takes two bytes in UTF-8, so a cut by bytes could leave half a character, which the
    // pattern would not match.
    EXPECT_THAT(label.text(), testing::MatchesRegex("(é)+\\.\\.\\."));
    EXPECT_LT(label.preferredWidth(), 200);
    // One more character would reach the limit, which proves that no more was cut than necessary.
    EXPECT_GE(label.PreferredWidth("é" + label.text()), 200);
    // Not even the ellipsis fits into a width of 1, so nothing is left.
    label.object().Require<TextWidthLimit>().SetMaxWidth(1);
    EXPECT_EQ(label.text(), "");
}

TEST(SelectionHighlight, ShowsWhileItsControlIsSelected) {
    UiStage stage;
    stage.Build(R"({"name": "Field", "size": [99, 99], "Button": {}, "SelectionHighlight": {"highlight": "Glow"},
                    "children": [{"name": "Glow"}]})");
    EXPECT_FALSE(stage.Get("Glow").active());
    stage.Tap("Field");
    EXPECT_TRUE(stage.Get("Glow").active());
    stage.Tap(Vec2(5, 5));
    EXPECT_FALSE(stage.Get("Glow").active());
}
