/*
 * Runs scenes frame by frame and checks component life cycles, object placement, the canvas and
 * layouts. Witness records its callbacks in a diary string that the test owns, so the order of
 * calls can be compared as one line of text. Stage::Step advances frames, and destroyed objects go
 * away at the end of one, so tests step before they look at the outcome. The layout and canvas
 * tests state their positions in canvas units, with y upwards from the bottom of a canvas of 1080
 * by 1920.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Singleton.h"
#include "support/LogWatch.h"
#include "support/stages/Stage.h"

#include <gtest/gtest.h>

using namespace engine;
using support::Stage;

namespace {

/// Writes down every call it gets.
class Witness : public Component, public Singleton<Witness> {
public:
    explicit Witness(std::string& diary) : m_diary(diary) {}

    using Component::Guarded;
    using Component::Listen;
    using Component::ListenWhileEnabled;

    // Lets a test run code in the middle of a frame, inside the component's own update.
    std::function<void(const FrameTime&)> onUpdate;

private:
    void OnCreated() override {
        // Makes this component the one that Witness::instance() returns; with several witnesses in
        // a scene, each registers in turn.
        RegisterInstance();
        m_diary += "created ";
    }
    void OnEnabled() override { m_diary += "enabled "; }
    void Start() override { m_diary += "started "; }
    void Update(const FrameTime& time) override {
        m_diary += "update ";
        if (onUpdate)
            onUpdate(time);
    }
    void OnDisabled() override { m_diary += "disabled "; }
    void OnDestroyed() override { m_diary += "destroyed "; }
    void OnApplicationPause(bool paused) override { m_diary += paused ? "paused " : "resumed "; }
    void OnApplicationQuit() override { m_diary += "quit "; }

    // Refers to the test's string, which must outlive the stage: closing the scene still writes
    // "quit", "disabled" and "destroyed". Tests therefore declare the diary before the stage.
    std::string& m_diary;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

} // namespace

TEST(Scene, CallsAComponentThroughItsWholeLifeAndForgetsItOnRestart) {
    std::string diary;
    {
        Stage stage;
        SceneObject& parent = stage.root().CreateChild("Parent");
        parent.CreateChild("Child").AddComponent<Witness>(diary);
        stage.Step();
        // Deactivating the parent disables the component on the child. The step after it adds no
        // "update", and FindFirst passes over the inactive object.
        parent.SetActive(false);
        stage.Step();
        EXPECT_EQ(stage.runtime().scene().FindFirst<Witness>(), nullptr);
        parent.SetActive(true);
        stage.runtime().SetPaused(true);
        stage.Step();
        stage.runtime().SetPaused(false);
        stage.Step();
        EXPECT_EQ(stage.runtime().scene().FindFirst<Witness>(), &Witness::instance());
    }
    // "started" appears once, although the component is enabled twice. The paused step leaves no
    // "update", and leaving the scope ends with quit, disabled and destroyed.
    EXPECT_EQ(diary, "created enabled started update disabled enabled paused resumed update quit disabled destroyed ");

    // The old instance went with its stage; a second scene must not see a dangling pointer to it.
    const Stage restarted;
    EXPECT_EQ(Witness::FindInstance(), nullptr);
}

TEST(Scene, AnObjectDestroyedInItsOwnCallbackLastsUntilTheEndOfTheFrame) {
    std::string diary;
    Stage stage;
    SceneObject& parent = stage.root().CreateChild("Parent");
    // A Ref turns false once its component is destroyed, where a plain reference would dangle. The
    // checks at the end depend on that.
    const Ref witness = parent.CreateChild("Child").AddComponent<Witness>(diary);
    // The wrapped function runs for as long as the component exists and does nothing afterwards,
    // so it may be kept and called late.
    const auto callback = witness->Guarded([&] { diary += "callback "; });
    witness->onUpdate = [&](const FrameTime&) {
        // Destroys the child and then its parent within one frame. The component must still answer
        // the callback, and be torn down once, not twice.
        witness->object().Destroy();
        parent.Destroy();
        callback();
    };

    stage.Step(2);
    // Called after the component is gone, this adds nothing: the diary has a single "callback",
    // from within the frame.
    callback();
    EXPECT_EQ(diary, "created enabled started update callback disabled destroyed ");
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->object(), std::logic_error);
    EXPECT_TRUE(stage.root().children().empty());
}

TEST(Scene, SubscriptionsEndWithTheComponentOrItsActivity) {
    std::string diary;
    Stage stage;
    Event<> event;
    int always = 0;
    int whileEnabled = 0;
    auto& witness = stage.root().CreateChild("Object").AddComponent<Witness>(diary);
    witness.Listen(event, [&] { ++always; });
    witness.ListenWhileEnabled(event, [&] { ++whileEnabled; });

    event.Raise();
    witness.SetEnabled(false);
    event.Raise();
    witness.object().Destroy();
    // Destroy waits for the end of the frame, so without this step the next event would still
    // reach the listener. Of three events, the plain listener hears two and the one bound to being
    // enabled hears the first.
    stage.Step();
    event.Raise();
    EXPECT_EQ(always, 2);
    EXPECT_EQ(whileEnabled, 1);
}

TEST(Scene, AFailingComponentIsLoggedAndTheOthersRunOnScaledTime) {
    support::ExpectWarning("on Broken failed: no luck");
    std::string diary;
    Stage stage;
    FrameTime seen;
    // Created first, so that its exception comes before the update of "Sound" and would stop it if
    // it were not caught per component.
    stage.root().CreateChild("Broken").AddComponent<Witness>(diary).onUpdate = [](const FrameTime&) {
        throw std::runtime_error("no luck");
    };
    stage.root().CreateChild("Sound").AddComponent<Witness>(diary).onUpdate = [&](const FrameTime& t) { seen = t; };

    stage.runtime().SetTimeScale(0.5f);
    stage.Wait(1);
    // One second passes on the stage and half of it in the scene, as the scale is 0.5.
    EXPECT_NEAR(seen.elapsed, 0.5, 1e-3);
    EXPECT_NEAR(seen.unscaledElapsed, 1, 1e-3);
}

TEST(Scene, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    Stage stage;
    stage.Build(R"({"anchor": "stretch", "children": [
        {"name": "Turned", "position": [100, 50], "size": 400, "scale": 2, "rotation": 90, "children": [
            {"name": "Item", "anchor": "stretch-top", "position": [0, -10], "size": [-100, 20]}]},
        {"name": "Plain", "anchor": "bottom-left", "size": 200}]})");
    SceneObject& item = stage.Get("Item");
    // "Turned" sits at 540 + 100 = 640 and 960 + 50 = 1010. The item is 10 below the top of its
    // parent, 200 - 10 = 190 above the centre, doubled to 380 by the scale. The quarter turn
    // points that to the left, hence 640 - 380.
    ExpectNear(item.worldPosition(), {640 - 380, 1010});
    const Rect before = item.worldRect();

    // By default the object stays where it is on screen, so its placement is worked out anew.
    // "Plain" is not turned, so the item itself now carries the 90 degrees.
    item.SetParent(stage.Get("Plain"));
    ExpectNear(item.worldRect().min, before.min);
    ExpectNear(item.worldRect().max, before.max);
    EXPECT_NEAR(item.rotation(), 90, 0.01);

    const Placement local = item.placement();
    // Keeps the numbers of the placement instead, so the item may jump on screen.
    item.SetParent(stage.Get("Turned"), SceneObject::Keep::LOCAL_PLACEMENT);
    EXPECT_EQ(item.placement(), local);
    // The item is below "Turned" again, so this would close a circle.
    EXPECT_THROW(stage.Get("Turned").SetParent(item), std::logic_error);
}

TEST(Scene, APathContinuesOnlyBelowTheFirstMatch) {
    Stage stage;
    SceneObject& top = stage.Build(R"({"name": "Top", "children": [
        {"name": "A", "active": false, "children": [{"name": "Deep", "children": [{"name": "B"}]}]},
        {"name": "A", "children": [{"name": "B"}]}]})");
    // The search goes through inactive objects and down to any depth, so the B under the first A
    // is found before the shallower one.
    EXPECT_EQ(top.Get("B").path(), "Top/A/Deep/B");
    // The first A settles the path. It has no B directly below it, and the second A is not tried
    // until it is moved to the front.
    EXPECT_EQ(top.Find("A/B"), nullptr);
    top.children()[1]->SetAsFirstSibling();
    EXPECT_EQ(top.Get("A/B").path(), "Top/A/B");
}

TEST(Canvas, GrowsInATallWindowAndStaysCentredInAWideOne) {
    Stage stage;
    stage.Build(R"({"anchor": "stretch", "children": [{"name": "Backdrop", "FillWindow": {}},
                                                       {"name": "Corner", "anchor": "top-right"}]})");
    Canvas& canvas = stage.runtime().canvas();

    // The width sets the scale, 540 / 1080 = 0.5, and the canvas grows in height to 1200 / 0.5 =
    // 2400.
    canvas.SetPixelSize({540, 1200});
    ExpectNear(stage.Get("Corner").worldPosition(), {1080, 2400});

    // The height sets the scale here, 960 / 1920 = 0.5, so the window is 3080 units wide. The 2000
    // extra units are split into 1000 on each side: the corner stays at 1080 while the backdrop
    // starts at -1000.
    canvas.SetPixelSize({1540, 960});
    ExpectNear(stage.Get("Corner").worldPosition(), {1080, 1920});
    ExpectNear(stage.Get("Backdrop").worldRect().min, {-1000, 0});
    // Pixel 500 is 1000 units from the left edge, which itself lies at -1000. Pixel rows count
    // downwards, so row 0 is the top, 1920.
    ExpectNear(canvas.PixelToWorld({500, 0}), {0, 1920});
}

TEST(Canvas, BatchesRunsAndDrawsOnlyFramesThatLookDifferent) {
    Stage stage;
    stage.Build(R"({"children": [
        {"name": "Shown", "position": [-200, 0], "size": 50, "Image": {}}, {"size": 60, "Image": {"color": "#f00"}},
        {"CanvasGroup": {"alpha": 0}, "children": [{"name": "Faded", "size": 50, "Image": {}}]},
        {"size": 100, "RectMask": {}, "children": [{"size": 50, "Image": {}},
                                                   {"name": "Clipped", "position": [0, 200], "size": 50, "Image": {}}]}]})");
    Canvas& canvas = stage.runtime().canvas();
    EXPECT_TRUE(canvas.UpdateDrawList());
    // Three images can be seen, with 4 vertices each. The first two share a batch despite their
    // colours, and the masked one needs its own. The faded image and the one outside its mask add
    // nothing.
    EXPECT_EQ(canvas.drawList().batches.size(), 2u);
    EXPECT_EQ(canvas.drawList().mesh.vertices.size(), 12u);

    stage.Step();
    EXPECT_FALSE(canvas.UpdateDrawList());
    // Both changes concern images that are not visible, so the new draw list equals the last one
    // and no frame is due.
    stage.Get("Faded").SetScale(2);
    stage.Get<Image>("Clipped").SetAlpha(0.5f);
    EXPECT_FALSE(canvas.UpdateDrawList());
    stage.Get<Image>("Shown").SetAlpha(0.5f);
    EXPECT_TRUE(canvas.UpdateDrawList());
}

TEST(Layout, NestedLayoutsFollowTheirActiveChildren) {
    Stage stage;
    stage.Build(R"({"name": "Column", "anchor": "top-left", "size": [300, 0],
        "VerticalLayout": {"fit": true, "spacing": 10, "padding": 20, "align": "top-left"}, "children": [
            {"name": "Row", "size": [0, 40], "HorizontalLayout": {"fit": true, "spacing": 5}, "children": [
                {"name": "A", "size": [30, 40]}, {"name": "B", "size": [50, 20]}]},
            {"size": 999, "IgnoreLayout": {}},
            {"name": "Grid", "size": [260, 0], "GridLayout": {"cellSize": 100, "spacing": 10, "fit": true},
             "children": [{}, {}, {"name": "Third"}]}]})");
    // The grid fits two cells of 100 into its 260 units, so three children take two rows: 100 + 10
    // + 100 = 210. The child marked IgnoreLayout does not count despite its size.
    ExpectNear(stage.Get("Column").size(), {300, 20 + 40 + 10 + 210 + 20});
    // The left edge is the padding of 20, the width of A, 30, and the spacing of 5. B is 20 high
    // and centred in a row of 40, so it ends 20 + 30 = 50 below the top.
    ExpectNear(stage.Get("B").worldRect().min, {55, 1920 - 50});
    // The two columns take 210 of 260 units and are centred, which adds 25 to the padding of 20.
    // The bottom lies at 20 + 40 + 10 + 210 = 280.
    ExpectNear(stage.Get("Third").worldRect().min, {45, 1920 - 280});

    stage.Get("A").SetActive(false);
    stage.Get("Third").Destroy();
    stage.Step();
    // B moves to the padding alone, without the spacing that A brought along. Its height is
    // unchanged, as the row fits its width and keeps its 40 units.
    ExpectNear(stage.Get("B").worldRect().min, {20, 1920 - 50});
    // One row of cells is left, so the height is 20 + 40 + 10 + 100 + 20 = 190.
    ExpectNear(stage.Get("Column").size(), {300, 190});
}
