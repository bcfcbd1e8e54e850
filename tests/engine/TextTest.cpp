/*
 * Checks how marked-up text is split into runs, measured, wrapped, fitted to its rectangle and
 * drawn. Three levels build on each other: the parser alone, labels on a stage without pixels, and
 * labels whose captured frame is searched for colours. Expected sizes are mostly taken from the
 * label's own measurements of other strings, so the tests hold few numbers that depend on the
 * font.
 */
#include "engine/text/Text.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "support/Pixels.h"
#include "support/stages/DrawnStage.h"

using namespace engine;

namespace {

/// Each run in brackets, with its style after a bar; what is not ASCII becomes "?".
std::string Describe(std::string_view markup) {
    const Sprite coin{.name = "Coin"};
    // The 40 is the font size against which absolute sizes are taken, so a size of 80 becomes a
    // scale of 2. Only the name Coin finds a sprite.
    const RichText text = RichText::Parse(markup, 40, [&](auto name) { return name == "Coin" ? &coin : nullptr; });
    std::string result;
    for (const auto& [style, characters, sprite] : text.runs) {
        result += sprite ? "[@" + sprite->name : "[";
        for (const char32_t character : characters)
            result += character < 128 ? static_cast<char>(character) : '?';
        result += style.color ? fmt::format("|red {}", style.color->r) : "";
        result += style.scale != 1 ? fmt::format("|x{}", style.scale) : "";
        result += style.bold ? "|bold" : "";
        result += style.link ? "|to " + text.links[*style.link] + "]" : "]";
    }
    return result;
}

class Labels : public testing::Test, public support::Stage {
protected:
    Text& Label(std::string_view keys, Vec2 size = {600, 300}) { return Make(*this, keys, size); }

public:
    // Static and given its stage, so that the drawn fixture can build labels in the same way. The
    // keys are the inside of the Text object, without its braces.
    static Text& Make(support::Stage& stage, std::string_view keys, Vec2 size) {
        return stage.Build(fmt::format(R"({{"size": [{}, {}], "Text": {{{}}}}})", size.x, size.y, keys))
            .Require<Text>();
    }
};

class DrawnLabels : public testing::Test, public support::DrawnStage {
protected:
    /// Replaces the label before.
    Text& Label(std::string_view keys, Vec2 size = {600, 300}) {
        // Ink searches the whole frame, so a label left from an earlier call would be measured
        // too. References to it must not be used after this.
        root().DestroyChildren();
        Step();
        return Labels::Make(*this, keys, size);
    }

    /// The world rectangle around the pixels that pass a test; by default, all that are not black.
    template <typename Test = bool (*)(Color32)>
    Rect Ink(Test test = [](Color32 pixel) { return pixel != BLACK; }) {
        std::optional<Rect> ink;
        const Bitmap& frame = Capture();
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (!test(frame.at(x, y)))
                    continue;
                // Half a pixel is added to reach the pixel's centre, so the rectangle runs between
                // the centres of the outermost pixels.
                const Vec2 point = runtime().canvas().PixelToWorld(Vec2(x, y) + 0.5f);
                // The first match starts a rectangle without extent at its own point. Starting
                // from a default rectangle would pull its corner into the result.
                ink = ink.value_or(Rect{point, point}).Including(point);
            }
        }
        return ink.value_or(Rect());
    }
    // The match is exact, so the blended pixels along smoothed edges do not count.
    Rect InkOf(Color32 color) {
        return Ink([&](Color32 pixel) { return pixel == color; });
    }
};

} // namespace

TEST(RichText, UnderstandsItsTagsAndLeavesEverythingElseAsText) {
    // Tags may overlap: after the bold ends, c keeps its scale. A closing tag without an opening
    // one vanishes, whereas an unknown tag, an unknown sprite or a bad value stays as text. A huge
    // size is limited to a scale of 20. Each broken UTF-8 sequence becomes one character, so the
    // lone \xff and the \xc3 cut short by the tag give two, and the valid \xc3\xa4 and the
    // unfinished \xe2\x82 two more.
    constexpr std::pair<std::string_view, std::string_view> CASES[] = {
        {"a<color=#800000>b<color=#010000FF>c</color>d</color>e", "[a][b|red 128][c|red 1][d|red 128][e]"},
        {"<size=90%>a</size><size=80>b", "[a|x0.9][b|x2]"},
        {"<b>a<size=50%>b</b>c</size>", "[a|bold][b|x0.5|bold][c|x0.5]"},
        {R"(<link="terms of use">a</link> <link=1>b)", "[a|to terms of use][ ][b|to 1]"},
        {R"(<sprite name="Coin">5)", "[@Coin][5]"},
        {R"(<sprite="Sheet" name="Coin"><sprite="Coin" name="Tiny">)", "[@Coin][@Coin]"},
        {"</b></color>a", "[a]"},
        {R"(<sprite name="None"><blink><>)", R"([<sprite name="None"><blink><>])"},
        {"<color=red><size=-1><size=nan><size=2em><size=>", "[<color=red><size=-1><size=nan><size=2em><size=>]"},
        {"1 < 2 <<b>3 > 2 <b", "[1 < 2 <][3 > 2 <b|bold]"},
        {"<size=1e30>a", "[a|x20]"},
        {"a\xff\xc3<b>\xc3\xa4\xe2\x82", "[a??][??|bold]"},
    };
    for (const auto& [markup, runs] : CASES)
        EXPECT_EQ(Describe(markup), runs) << markup;
}

TEST_F(Labels, WidthCountsWhatIsShown) {
    Text& label = Label(R"("text": "<b>Hex</b>")");
    const float plain = label.PreferredWidth("Hex");
    // The label's own text is bold, which makes it wider than the plain word.
    EXPECT_GT(label.preferredWidth(), plain);
    // Colour tags take no room, and of several lines the widest counts.
    EXPECT_FLOAT_EQ(label.PreferredWidth("<color=#f00>Hex</color>\nI"), plain);
    EXPECT_FLOAT_EQ(label.PreferredWidth("<size=200%>Hex"), 2 * plain);
    // A space at the end counts here, although it never causes a line break.
    EXPECT_GT(label.PreferredWidth("Hex "), plain);
    EXPECT_GT(label.PreferredWidth(R"(<sprite name="Coin">Hex)"), plain + label.fontSize() / 2);
    // The pair is kerned, so it is narrower than its two letters measured apart.
    EXPECT_LT(label.PreferredWidth("AV"), label.PreferredWidth("A") + label.PreferredWidth("V"));

    label.SetRichText(false);
    // As plain text the tags are shown too, which makes ten characters out of three.
    EXPECT_GT(label.preferredWidth(), 2 * plain);
}

TEST_F(Labels, KnowsWhichCharactersItCanShow) {
    const Text& label = Label("");
    EXPECT_TRUE(label.HasGlyphs("Größe ¿€? 1\u202f000 \uf004"));
    // A single character without a glyph is enough for a no.
    EXPECT_FALSE(label.HasGlyphs("a円"));
}

TEST_F(Labels, WrapsAtSpacesAndHyphensOnly) {
    Text& label = Label(R"("wrap": true, "size": 50)");
    // One unit too narrow for this text, so a break must come after the first four letters.
    label.object().SetSize({label.PreferredWidth("mmmm mm") - 1, 1000});
    const auto lines = [&](std::string_view text) {
        label.SetText(text);
        // At size 50, lines lie 60 apart, 1.2 times the size. Rounding turns the height into a
        // number of lines even if the last one is counted without its spacing.
        return RoundToInt(label.preferredHeight() / 60);
    };
    EXPECT_EQ(lines(""), 0);
    // Spaces at the end of a line hang over the edge instead of opening another line.
    EXPECT_EQ(lines("mm mm       "), 1);
    EXPECT_EQ(lines("mmmm mm mm"), 2);
    // The empty line between two breaks counts as a line.
    EXPECT_EQ(lines("m\n\nm"), 3);
    EXPECT_EQ(lines("mmmm-mmmm-mmmm"), 3);
    EXPECT_FALSE(label.overflows());

    // A no-break space joins both halves into one word that is wider than the label. It is cut to
    // stay inside, and reported as overflowing.
    EXPECT_EQ(lines("mmmm\u00a0mmmm"), 2);
    EXPECT_TRUE(label.overflows()) << "a word was cut";
    // Even without any width each line takes one character, so that breaking comes to an end.
    label.object().SetSize({0, 1000});
    EXPECT_EQ(lines("mmm"), 3);
}

TEST_F(Labels, BreaksIntoLinesAsEvenAsTheirNumberAllows) {
    struct Case {
        std::string_view text;
        /// The label's width is that of this text, and the widest line that of the next.
        std::string_view room;
        std::string_view widest;
    };
    // Filling lines greedily would break the first case into three words and one, but two and two
    // need no more lines. The last case becomes two words and three, as three and two would be
    // wider. The fourth shows that lines ended by a break are not evened out with the next.
    for (const Case& test : {Case{"mm mm mm mm", "mm mm mm", "mm mm"}, Case{"mm mm mm mm mm", "mm mm mm", "mm mm mm"},
                             Case{"mm mm", "mm mm mm", "mm mm"}, Case{"mmmm mm m\nm", "mmmm mm m", "mmmm mm m"},
                             Case{"mmmm mmmm mmmm mmmm mm", "mmmm mmmm mmmm mmmm", "mmmm mmmm mm"}}) {
        Text& label = Label(R"("wrap": true, "size": 50)");
        label.SetText(test.text);
        // The extra unit keeps rounding from pushing the measured text onto another line.
        label.object().SetSize({label.PreferredWidth(test.room) + 1, 1000});
        EXPECT_NEAR(label.textRect().width(), label.PreferredWidth(test.widest), 1) << test.text;
    }
}

TEST_F(Labels, OverflowsOnlyWhenTheSmallestSizeDoesNotFit) {
    Text& label = Label(R"("text": "Notifications", "size": 80, "minSize": 40)");
    const float width = label.preferredWidth();
    // The width is measured at size 80, so at the smallest size, 40, the text needs half of it. A
    // share of 0.51 fits and 0.49 does not. In height, one line at 40 fits into 41 but not into
    // 39.
    for (const auto& [size, overflows] :
         {std::pair{Vec2(width * 0.51f, 41), false}, {Vec2(width * 0.49f, 100), true}, {Vec2(width, 39), true}}) {
        label.object().SetSize(size);
        EXPECT_EQ(label.overflows(), overflows) << size.x << " x " << size.y;
    }
}

TEST_F(Labels, AFittedLabelMovesItsNeighboursInTheSameFrame) {
    Build(R"({"name": "Row", "HorizontalLayout": {"fit": true}, "children": [
        {"name": "Price", "size": [0, 60], "Text": {"text": "5", "fit": "width", "maxWidth": 300, "wrap": true}},
        {"size": 60}]})");
    Text& price = Get<Text>("Price");
    price.SetText("5 000");
    // A single step has to fit the label first and then lay out the row around its new width.
    Step();
    EXPECT_FLOAT_EQ(Get("Row").size().x, price.preferredWidth() + 60);
    EXPECT_FALSE(price.overflows());
    price.SetText("5 000 000 000 000 000");
    Step();
    // The label stops at its greatest width, so the row is 300 + 60 wide and the text wraps.
    EXPECT_FLOAT_EQ(Get("Row").size().x, 360);

    Text& body = Label(R"("text": "one two three four", "wrap": true, "fit": "height")");
    const float oneLine = body.object().size().y;
    // The height given here is replaced by the fitted one. Only the narrower width matters, as it
    // forces the text onto more lines.
    body.object().SetSize({250, 0});
    Step();
    EXPECT_GT(body.object().size().y, 2 * oneLine);
}

TEST_F(Labels, FindsTheLinkUnderAPoint) {
    Text& label = Label(R"("text": "see <link=a>terms</link>\n<link=b>privacy</link> too", "align": "top-left")");
    // With a scale other than 1 the lookup fails unless the world point is brought back into the
    // label's own units.
    label.object().SetScale(2);
    const auto linkAt = [&](std::string_view before, float line) {
        const Vec2 offset(label.PreferredWidth(before), -(line * 1.2f + 0.5f) * label.fontSize());
        return label.FindLink(label.object().ToWorld(label.object().rect().PointAt({0, 1}) + offset)).value_or("");
    };
    EXPECT_EQ(linkAt("see ter", 0), "a");
    EXPECT_EQ(linkAt("pri", 1), "b");
    EXPECT_EQ(linkAt("s", 0), "");
    EXPECT_EQ(linkAt("privacy to", 1), "");
    EXPECT_EQ(linkAt("pri", 2), "");
}

TEST_F(DrawnLabels, KeepsToTheChosenPointOfItsRectangle) {
    // Top left, centre and bottom right, with y pointing up. The same point of the ink and of the
    // rectangle must meet.
    for (const Vec2& align : {Vec2(0, 1), Vec2(0.5f), Vec2(1, 0)}) {
        const Text& label = Label(fmt::format(R"("text": "HH  \nHHHH", "align": [{}, {}])", align.x, align.y));
        const Vec2 offset = Ink().PointAt(align) - label.object().worldRect().PointAt(align);
        // The corners get more leeway, because letters do not fill the line they stand in up to
        // its edges.
        EXPECT_LT(glm::length(offset), align.x == 0.5f ? 3 : 12) << align.x;
    }
}

TEST_F(DrawnLabels, ShrinksNoFurtherThanItMustAndRatherThanCutAWord) {
    Label(R"("text": "Benachrichtigungen", "size": 100, "minSize": 10, "wrap": true)", {400, 400});
    // The ink nearly fills the width of 400, so the text shrank no more than needed. The low
    // height shows that it is still one line, although wrapping is on and a cut word would have
    // allowed a larger size.
    EXPECT_NEAR(Ink().width(), 390, 10);
    EXPECT_LT(Ink().height(), 50);
}

TEST_F(DrawnLabels, ColoursTheTextItsOutlineAndItsShadowApart) {
    Text& label = Label(R"("text": "H<color=#00ff00>H", "size": 200, "color": "#ff0000", "outlineColor": "#0000ff",
                           "outlineWidth": 10, "shadowColor": "#ffff00", "shadowOffset": [0, -20])");
    const Rect first = InkOf({255, 0, 0});
    const Rect outline = InkOf({0, 0, 255});
    EXPECT_GT(InkOf({0, 255, 0}).min.x, first.max.x);
    // The outline grows outwards by its whole width and leaves the letter's own area alone.
    EXPECT_NEAR(outline.min.x, first.min.x - 10, 2);
    EXPECT_NEAR(outline.max.y, first.max.y + 10, 2);
    // The shadow is cast by the letters with their outline, so its lower edge lies 20 below that
    // of the outline.
    EXPECT_NEAR(InkOf({255, 255, 0}).min.y, outline.min.y - 20, 2);

    label.SetColor(WHITE);
    // Only the first letter takes the new colour, as the tag still decides that of the second.
    EXPECT_EQ(InkOf(WHITE), first);
}

TEST_F(DrawnLabels, AnInlineSpriteKeepsItsOwnColours) {
    const Text& label = Label(R"("text": "<sprite name=\"Coin\">", "size": 200, "color": "#0000ff")");
    // The text colour has no red at all, so red in the middle must come from the picture.
    EXPECT_GT(ColorAt(label.object().worldPosition()).r, 200);
}

TEST_F(DrawnLabels, AtRestItIsAsSharpWhereverItLiesAndHoweverItIsScaled) {
    Label(R"("text": "Sharp", "size": 60)");
    const Bitmap sharp = Capture();

    SceneObject& scaled = Label(R"("text": "Sharp", "size": 20)").object();
    // Draws the glyphs at the small size first, so that a label which merely stretched them would
    // be found out.
    Capture();
    scaled.SetScale(3);
    // Less than a pixel off, which must not blur the letters once they are still.
    scaled.SetAnchoredPosition({0.7f, -0.7f});
    // This frame still follows a change. Only the next one shows the label at rest.
    Capture();
    EXPECT_TRUE(Capture() == sharp);
    // Once at rest, the draw list has nothing left to update.
    EXPECT_FALSE(runtime().canvas().UpdateDrawList());
}

TEST_F(DrawnLabels, AScaleAnimationDrawsFewGlyphs) {
    SceneObject& label = Label(R"("text": "Pop")").object();
    // The scale goes from 0 to 1.99 in 200 steps. Drawing the glyphs afresh for each step would
    // change the texture far more often than the limit allows.
    for (int frame = 0; frame < 200; ++frame) {
        label.SetScale(static_cast<float>(frame) / 100);
        runtime().canvas().UpdateDrawList();
    }
    EXPECT_LT(Shared<GlyphAtlas>().texture()->revision(), 20);
}

TEST_F(DrawnLabels, LooksTheSameAfterTheGlyphsHaveFilledTheirTexture) {
    Text& label = Label(R"("text": "Steady")");
    const Bitmap before = Capture();
    // Made directly, as Label would destroy the label whose look is being compared.
    Text& flood = Labels::Make(*this, R"("text": "ABCDEFGHIJKLMNOPQRSTUVWXYZ")", {600, 300});
    const GlyphAtlas& atlas = Shared<GlyphAtlas>();
    // Each new size needs new glyphs, until the texture has been started over several times and
    // the first label's glyphs have been lost.
    for (float size = 400; atlas.generation() < 4; ++size) {
        flood.SetFontSize(size);
        runtime().canvas().UpdateDrawList();
    }
    EXPECT_LE(atlas.texture()->width(), 2048);
    // The second label must show nothing, or the two pictures could not be equal.
    flood.SetText("");
    EXPECT_TRUE(Capture() == before);

    label.SetFontSize(5000);
    // Letters larger than the texture's greatest width must still be drawn somehow.
    EXPECT_FALSE(Ink().empty());
}
