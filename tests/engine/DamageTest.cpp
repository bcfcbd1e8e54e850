#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectMask.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/text/Text.h"
#include "engine/window/MainLoop.h"
#include "support/stages/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace engine;

namespace {

/// A scene of pictures, plain colours, text, masks, groups and shared materials, and a renderer that keeps its frame.
class Damage : public testing::Test, public support::Stage {
protected:
    Damage() {
        Build(R"({"name": "Back", "anchor": "stretch", "Image": {"color": "#203040"}})");
        Build(R"({"name": "Window", "position": [-100, 200], "size": [500, 400], "RectMask": {}, "CanvasGroup": {},
                  "children": [{"name": "Inside", "position": [120, 0], "size": [300, 300], "Image": {"color": "#c08020"}}]})");
        Build(R"({"name": "Label", "position": [0, -300], "size": [600, 120],
                  "Text": {"text": "Seven pieces", "size": 60, "outlineColor": "#000000", "outlineWidth": 3}})");
        Picture("Picture", {200, -100}, Quarters(), runtime().resources().CreateMaterial("Grayscale"));
        // Two sprites of one atlas under one shine make one batch, which the shine crosses as a whole.
        const auto atlas = Quarters();
        atlas->SetContent(Texture::Content::SPRITES);
        const auto shine = runtime().resources().CreateMaterial("Shine");
        shine->SetFloat("_ShineFactor", 1);
        shine->SetFloat("_ShineLocation", 0.4f);
        Picture("ShineA", {-300, -600}, atlas, shine);
        Picture("ShineB", {-100, -650}, atlas, shine);
        m_grayscale = Get<RawImage>("Picture").material();
        m_shine = shine;
    }

    void Picture(std::string_view name, Vec2 position, std::shared_ptr<Texture> texture,
                 std::shared_ptr<Material> material) {
        auto& image = Build(fmt::format(R"({{"name": "{}", "position": [{}, {}], "size": 180, "RawImage": {{}}}})",
                                        name, position.x, position.y))
                          .Require<RawImage>();
        image.SetTexture(std::move(texture));
        image.SetMaterial(std::move(material));
    }

    static std::shared_ptr<Texture> Quarters() {
        Bitmap bitmap(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                bitmap.at(x, y) =
                    y < 16 ? (x < 16 ? Color32{255, 0, 0} : Color32{0, 255, 0}) : (x < 16 ? Color32{0, 0, 255} : WHITE);
        }
        return std::make_shared<Texture>(std::move(bitmap));
    }

    /// Everything drawn but the background, which stays.
    std::vector<SceneObject*> Objects() {
        std::vector<SceneObject*> objects;
        root().VisitSubtree([&](SceneObject& object) {
            if (&object != &root() && object.name() != "Back" && !object.destroyPending())
                objects.push_back(&object);
        });
        return objects;
    }

    /// Runs a frame and draws its damage over the last frame, if it has any, then expects the frame that the renderer
    /// keeps to be the one drawn whole, and that to be the one drawn with no batch cut where opaque parts cover it.
    void ExpectDamageDrawnRight(int step) {
        Step();
        Canvas& canvas = runtime().canvas();
        const DrawList& list = canvas.drawList();
        if (canvas.UpdateDrawList()) {
            if (!list.IsDamagedWhole()) {
                ++m_partialFrames;
                m_framesInParts += list.damage.parts().size() > 1 ? 1 : 0;
                m_framesInAllParts += list.damage.parts().size() == DrawList::Damage::MAX_PARTS ? 1 : 0;
                m_sweptFrames += list.swept.empty() ? 0 : 1;
            }
            m_renderer.Draw(list);
        }
        const Bitmap damaged = m_renderer.ReadPixels();
        DrawList uncut = list;
        for (DrawList::Batch& batch : uncut.batches) {
            m_cutBatches += batch.cutCount > 0 ? 1 : 0;
            batch.cutCount = 0;
        }
        m_renderer.Invalidate();
        m_renderer.Draw(uncut);
        const Bitmap whole = m_renderer.ReadPixels();
        m_renderer.Invalidate();
        m_renderer.Draw(list);
        ASSERT_TRUE(damaged == m_renderer.ReadPixels()) << "after step " << step;
        ASSERT_TRUE(whole == m_renderer.ReadPixels()) << "cut wrongly after step " << step;
    }

    OffscreenRenderer m_renderer{runtime().resources().folder()};
    std::shared_ptr<Material> m_grayscale;
    std::shared_ptr<Material> m_shine;
    int m_partialFrames = 0;
    int m_cutBatches = 0;
    int m_framesInParts = 0;
    int m_framesInAllParts = 0;
    int m_sweptFrames = 0;
};

} // namespace

TEST_F(Damage, DrawingOnlyWhatChangedGivesTheWholeFrame) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
        const auto pick = [&](const auto& items) {
            return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
        };
        const std::vector<std::function<void(SceneObject&)>> changes{
            [&](SceneObject& object) {
                object.SetAnchoredPosition(object.anchoredPosition() + Vec2(uniform(-150, 150), uniform(-150, 150)));
            },
            [&](SceneObject& object) {
                object.SetSize({uniform(10, 400), uniform(10, 400)});
            },
            [&](SceneObject& object) { object.SetRotation(uniform(-45, 45)); },
            [&](SceneObject& object) {
                if (auto* graphic = object.GetComponent<Graphic>())
                    graphic->SetAlpha(uniform(0, 1));
            },
            [&](SceneObject& object) {
                if (auto* group = object.GetComponent<CanvasGroup>())
                    group->SetAlpha(uniform(0, 1));
            },
            [&](SceneObject& object) {
                if (auto* mask = object.GetComponent<RectMask>())
                    mask->SetEnabled(!mask->enabled());
            },
            [&](SceneObject& object) {
                if (auto* text = object.GetComponent<Text>())
                    text->SetText(pick(std::vector<std::string>{"Seven pieces", "Done", "12:05", "", "A longer line"}));
            },
            [&](SceneObject&) { m_shine->SetFloat("_ShineLocation", uniform(0, 1)); },
            [&](SceneObject&) { m_grayscale->SetFloat("_GrayFactor", uniform(0, 1)); },
            [&](SceneObject& object) {
                SceneObject* parent = pick(Objects());
                if (!parent->IsWithin(object))
                    object.SetParent(*parent);
                else
                    object.SetParent(root());
            },
            [&](SceneObject& object) { object.SetSiblingIndex(0); },
            [&](SceneObject& object) { object.SetActive(!object.active()); },
            [&](SceneObject& object) {
                object.Destroy();
                Build(R"({"name": "Newcomer", "position": [50, 50], "size": 200, "Image": {"color": "#40c060"}})");
            },
        };
        for (int step = 0; step < 80; ++step) {
            if (Objects().empty())
                break;
            // Sometimes two at once, which may be far apart.
            for (int change = step % 3 == 0 ? 2 : 1; change > 0; --change)
                pick(changes)(*pick(Objects()));
            ExpectDamageDrawnRight(step);
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_GT(m_partialFrames, 50);
    EXPECT_GT(m_framesInParts, 2);
}

/// More tiles than the comparison looks ahead over, changes in more places than the damage keeps apart, rays that turn
/// under a popup that dims them, a fan of rays that turns over tiles that move beneath it and above it, so that only
/// what its edges sweep is drawn again from the layers kept, textures edited in place (the graphic's own, and one
/// that its material holds), and cards of an atlas, opaque but for their rims, that slide, grow, shrink, turn and
/// fade over a picture and the rest.
TEST_F(Damage, ManyChangesPopupsAndEditedTexturesAreDrawnRight) {
    constexpr int TILES = 40;
    for (int i = 0; i < TILES; ++i) {
        Build(fmt::format(
            R"({{"name": "Tile{}", "position": [{}, {}], "size": 60, "Image": {{"color": "#{:02x}80{:02x}"}}}})", i,
            -450 + i % 8 * 120, 800 - i / 8 * 130, i * 6, 255 - i * 6));
        if (i == TILES / 2)
            Picture("Fan", {0, 400}, Quarters(), runtime().resources().CreateMaterial("Rays"));
    }
    SceneObject& fan = Get("Fan");
    fan.SetSize({900, 900});
    fan.Require<RawImage>().SetColor(Color(0.5f, 0.8f, 1, 0.6f));
    SceneObject& rays =
        Build(R"({"name": "Rays", "position": [0, 100], "size": [700, 120], "Image": {"color": "#ffe080"}})");
    Picture("Edited", {-300, 300}, Quarters(), nullptr);
    const auto held = Quarters();
    const auto additive = runtime().resources().CreateMaterial("Additive");
    additive->SetTexture("_MainTex", held);
    Picture("Held", {300, 300}, nullptr, additive);
    Picture("Floor", {0, 0}, Quarters(), nullptr);
    Get("Floor").SetSize({1000, 1700});
    Get("Floor").SetSiblingIndex(1);
    constexpr int CARDS = 5;
    for (int i = 0; i < CARDS; ++i) {
        Build(fmt::format(
            R"({{"name": "Card{}", "position": [{}, {}], "size": [{}, 260], "Image": {{"sprite": "CardBlue"}},
                               "children": [{{"name": "OnCard{}", "size": 90, "Image": {{"color": "#e0e040"}}}}]}})",
            i, -300 + i * 150, 600 - i * 280, 300 + i * 60, i));
    }
    SceneObject& popup = Build(R"({"name": "Popup", "anchor": "stretch", "Image": {"color": "#000000a0"},
                                   "children": [{"name": "Panel", "size": [600, 500], "Image": {"color": "#3050c0"}}]})");
    const auto& edited = Get<RawImage>("Edited").texture();

    std::mt19937 random(7);
    const auto uniform = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const auto color = [&] {
        return Color32{static_cast<std::uint8_t>(uniform(0, 255)), static_cast<std::uint8_t>(uniform(0, 255)),
                       static_cast<std::uint8_t>(uniform(0, 255)), 255};
    };
    for (int step = 0; step < 90; ++step) {
        // Each texture is edited in a frame of its own, so that nothing else draws it again.
        if (step % 10 == 3) {
            edited->Edit().at(uniform(0, 31), uniform(0, 31)) = color();
        } else if (step % 10 == 7) {
            const int row = uniform(0, 28);
            Bitmap& pixels = held->EditRows(row, 4);
            for (int y = row; y < row + 4; ++y)
                std::fill_n(&pixels.at(0, y), pixels.width, color());
        } else if (step % 10 == 5) {
            // Alone, so that only what its edges swept is drawn.
            fan.SetRotation(fan.rotation() + 0.7f);
        } else {
            rays.SetRotation(rays.rotation() + 7);
            fan.SetRotation(fan.rotation() - 1.3f);
            popup.SetActive(step % 30 >= 15);
            // Tiles far apart, and one that goes to the back, past those that the comparison looks ahead over.
            for (int change = 0; change < 6; ++change) {
                SceneObject& tile = Get(fmt::format("Tile{}", (step * 7 + change * 13) % TILES));
                tile.SetAnchoredPosition(tile.anchoredPosition() + Vec2(uniform(-20, 20), uniform(-20, 20)));
            }
            if (step % 5 == 0)
                Get(fmt::format("Tile{}", TILES - 1 - step % TILES)).SetSiblingIndex(0);
            SceneObject& card = Get(fmt::format("Card{}", step % CARDS));
            card.SetAnchoredPosition(card.anchoredPosition() + Vec2(uniform(-90, 90), uniform(-90, 90)));
            card.SetSize(glm::clamp(card.size() + Vec2(uniform(-60, 60), uniform(-40, 40)), Vec2(60), Vec2(900)));
            card.SetRotation(step % 11 == 5 ? 3.0f : 0.0f);
            card.Require<Image>().SetAlpha(step % 13 == 6 ? 0.8f : 1.0f);
            card.SetSiblingIndex(card.siblingIndex() + (step % 4 == 1 ? 1 : 0));
        }
        ExpectDamageDrawnRight(step);
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(m_partialFrames, 40);
    EXPECT_GT(m_framesInAllParts, 10);
    EXPECT_GE(m_sweptFrames, 8);
    EXPECT_GT(m_cutBatches, 60);
}

/// A fan of rays over most of the window that turns, and nothing else: the frame draws again only what the edges of
/// its rays swept over, a small share of the window, so that it can come often enough for its tips to step by a few
/// pixels. Anything else that changes with it is damaged as before.
TEST_F(Damage, AFanThatTurnsDrawsOnlyWhatItsEdgesSwept) {
    Picture("Fan", {0, 0}, Quarters(), runtime().resources().CreateMaterial("Rays"));
    SceneObject& fan = Get("Fan");
    fan.SetSize({1000, 1000});
    Canvas& canvas = runtime().canvas();
    canvas.UpdateDrawList();
    const DrawList& list = canvas.drawList();
    const float tip = 500 * canvas.pixelsPerUnit();
    const float view = list.view.width() * list.view.height();
    constexpr float DEGREES_PER_SECOND = 14;
    double interval = Stage::FRAME;
    for (int frame = 0; frame < 20; ++frame) {
        fan.SetRotation(fan.rotation() - static_cast<float>(DEGREES_PER_SECOND * interval));
        ASSERT_TRUE(canvas.UpdateDrawList());
        EXPECT_TRUE(list.damage.empty());
        EXPECT_FALSE(list.swept.empty());
        EXPECT_LT(list.sweptArea, 0.1f * view);
        const double pause = AmbientPause(canvas, interval, Stage::FRAME);
        interval = pause + Stage::FRAME;
        if (frame > 5) {
            EXPECT_LE(tip * DEGREES_PER_SECOND * PI / 180 * interval, 5.5);
        }
    }
    // A turn too far, or with another change of the fan, is drawn whole.
    fan.SetRotation(fan.rotation() + 20);
    ASSERT_TRUE(canvas.UpdateDrawList());
    EXPECT_TRUE(list.swept.empty());
    fan.SetRotation(fan.rotation() + 1);
    fan.Require<RawImage>().SetAlpha(0.5f);
    ASSERT_TRUE(canvas.UpdateDrawList());
    EXPECT_TRUE(list.swept.empty());
    EXPECT_FALSE(list.damage.empty());
}

/// Rays that turn slowly over a part of the window, once there has been no input for a while: frames come seldom, but
/// often enough that their tips step by a few pixels; a glow that only changes colour waits longer, and so do rays
/// over most of the window.
TEST_F(Damage, ALoopThatMovesComesOftenEnoughToTurnRatherThanStep) {
    SceneObject& rays = Build(R"({"name": "Rays", "size": [250, 250], "Image": {"color": "#ffe080"}})");
    Canvas& canvas = runtime().canvas();
    canvas.UpdateDrawList();
    const float tip = 125 * std::sqrt(2.0f) * canvas.pixelsPerUnit();
    constexpr float DEGREES_PER_SECOND = 90;
    double interval = Stage::FRAME;
    for (int frame = 0; frame < 20; ++frame) {
        rays.SetRotation(rays.rotation() + static_cast<float>(DEGREES_PER_SECOND * interval));
        ASSERT_TRUE(canvas.UpdateDrawList());
        const double pause = AmbientPause(canvas, interval, Stage::FRAME);
        interval = pause + Stage::FRAME;
        if (frame > 5) {
            EXPECT_GT(pause, 0);
            EXPECT_LE(tip * DEGREES_PER_SECOND * PI / 180 * interval, 5.5);
        }
    }
    auto& image = rays.Require<Image>();
    image.SetAlpha(0.5f);
    ASSERT_TRUE(canvas.UpdateDrawList());
    EXPECT_GE(AmbientPause(canvas, Stage::FRAME, Stage::FRAME), 0.08);
    rays.SetSize({1500, 1500});
    canvas.UpdateDrawList();
    rays.SetRotation(rays.rotation() + 1);
    ASSERT_TRUE(canvas.UpdateDrawList());
    EXPECT_GE(AmbientPause(canvas, Stage::FRAME, Stage::FRAME), 0.15);
}

/// A shine whose band a material's value moves across a coin comes as often as the band needs to step by a few pixels,
/// like a loop whose vertices move, rather than at the rate of a glow.
TEST_F(Damage, AShineComesAsOftenAsItsBandMoves) {
    Picture("Coin", {0, 0}, Quarters(), m_shine);
    Get("Coin").SetSize({170, 170});
    Canvas& canvas = runtime().canvas();
    canvas.UpdateDrawList();
    // The band crosses the coin's diagonal, and then some, in three quarters of a second.
    const float diagonal = 170 * std::sqrt(2.0f) * canvas.pixelsPerUnit();
    constexpr float PER_SECOND = 1.3f / 0.75f;
    double interval = Stage::FRAME;
    float location = 0;
    for (int frame = 0; frame < 12; ++frame) {
        location += static_cast<float>(PER_SECOND * interval);
        m_shine->SetFloat("_ShineLocation", location);
        ASSERT_TRUE(canvas.UpdateDrawList());
        interval = AmbientPause(canvas, interval, Stage::FRAME) + Stage::FRAME;
        if (frame > 3) {
            EXPECT_LE(diagonal * PER_SECOND * interval, 5.5);
        }
    }
}

/// What lies wholly behind a plain opaque panel is left out of the frame, which looks the same without it, and comes
/// back as the panel moves off it; a panel that lets anything through, or is turned, hides nothing.
TEST_F(Damage, WhatAnOpaquePanelHidesIsLeftOut) {
    SceneObject& panel =
        Build(R"({"name": "Panel", "position": [-100, 100], "size": [700, 1000], "Image": {"color": "#305080"}})");
    auto& image = panel.Require<Image>();
    Canvas& canvas = runtime().canvas();
    const auto drawsInside = [&] {
        Step();
        canvas.UpdateDrawList();
        const auto& items = canvas.drawList().items;
        return std::ranges::any_of(items, [&](const auto& item) { return item.source == &Get<Image>("Inside"); });
    };
    EXPECT_FALSE(drawsInside());
    m_renderer.Draw(canvas.drawList());
    const Bitmap hiding = m_renderer.ReadPixels();
    Get("Inside").SetActive(false);
    Step();
    canvas.UpdateDrawList();
    m_renderer.Draw(canvas.drawList());
    EXPECT_TRUE(hiding == m_renderer.ReadPixels());
    Get("Inside").SetActive(true);
    image.SetAlpha(0.99f);
    EXPECT_TRUE(drawsInside());
    image.SetAlpha(1);
    panel.SetRotation(1);
    EXPECT_TRUE(drawsInside());
    panel.SetRotation(0);
    EXPECT_FALSE(drawsInside());

    // It slides over everything, the background too, and back.
    for (int step = 0; step < 24; ++step) {
        panel.SetAnchoredPosition(panel.anchoredPosition() + Vec2(step < 12 ? 60 : -60, step % 3 * 40 - 40));
        panel.SetSize(panel.size() * (step < 12 ? 1.15f : 1 / 1.15f));
        image.SetAlpha(step % 5 == 4 ? 0.9f : 1);
        ExpectDamageDrawnRight(step);
        if (HasFatalFailure())
            return;
    }
}

/// Two sprites of one atlas make one batch. When one turns, the other is damaged only if the material places its
/// effect within the batch's bounds, as a shine does, and so draws it otherwise.
TEST_F(Damage, ASpriteIsDamagedByTheOtherInItsBatchOnlyUnderAnEffectPlacedInIt) {
    const auto atlas = Quarters();
    atlas->SetContent(Texture::Content::SPRITES);
    Picture("Turning", {-300, 700}, atlas, nullptr);
    Picture("Still", {300, 700}, atlas, nullptr);
    const auto damagesStill = [&](const std::shared_ptr<Material>& material) {
        Get<RawImage>("Turning").SetMaterial(material);
        Get<RawImage>("Still").SetMaterial(material);
        ExpectDamageDrawnRight(0);
        Get("Turning").SetRotation(Get("Turning").rotation() + 30);
        ExpectDamageDrawnRight(1);
        const Rect still = Get("Still").worldRect();
        return std::ranges::any_of(runtime().canvas().drawList().damage.parts(),
                                   [&](const Rect& part) { return part.Overlaps(still); });
    };
    EXPECT_FALSE(damagesStill(nullptr));
    EXPECT_FALSE(damagesStill(runtime().resources().CreateMaterial("Glow")));
    EXPECT_TRUE(damagesStill(runtime().resources().CreateMaterial("Shine")));
}

/// A label that needs glyphs new to the atlas that all labels share, such as a countdown's, adds them where nothing was
/// drawn from: the other labels stay as they were, and only the label itself is damaged.
TEST_F(Damage, GlyphsNewToTheAtlasDamageOnlyTheLabelThatNeedsThem) {
    auto& countdown =
        Build(
            R"({"name": "Countdown", "position": [0, 600], "size": [600, 120], "Text": {"text": "12:05", "size": 60}})")
            .Require<Text>();
    Canvas& canvas = runtime().canvas();
    canvas.UpdateDrawList();
    for (const std::string_view text : {"12:04", "98:76 xyz", "QWK 3:21"}) {
        countdown.SetText(std::string(text));
        ASSERT_TRUE(canvas.UpdateDrawList());
        const Rect label = countdown.object().worldRect();
        for (const Rect& part : canvas.drawList().damage.parts())
            EXPECT_TRUE(label.Expanded(60).Contains(part.min) && label.Expanded(60).Contains(part.max)) << text;
        // Nothing else changes in the frame after either.
        Step();
        EXPECT_TRUE(!canvas.UpdateDrawList() || canvas.drawList().damage.empty()) << text;
    }
}

/// Only the sprites shown small are drawn from the halved copies, so that one which stays is not drawn again when
/// another of its batch shrinks far.
TEST_F(Damage, ASpriteStaysWhenAnotherOfItsBatchIsShownSmall) {
    Bitmap stripes(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            stripes.at(x, y) = x % 2 == 0 ? WHITE : Color32{20, 40, 200};
    }
    const auto atlas = std::make_shared<Texture>(std::move(stripes));
    atlas->SetContent(Texture::Content::SPRITES);
    Picture("Shrinking", {-300, 700}, atlas, nullptr);
    Picture("Still", {300, 700}, atlas, nullptr);
    Get("Still").SetSize({500, 500});
    ExpectDamageDrawnRight(0);
    for (int step = 1; step < 4; ++step) {
        Get("Shrinking").SetSize(Vec2(180.0f / static_cast<float>(step * 3)));
        ExpectDamageDrawnRight(step);
        ASSERT_FALSE(HasFatalFailure());
        const Rect still = Get("Still").worldRect();
        EXPECT_FALSE(std::ranges::any_of(runtime().canvas().drawList().damage.parts(), [&](const Rect& part) {
            return part.Overlaps(still);
        })) << step;
    }
    EXPECT_TRUE(runtime().canvas().drawList().batches.back().shownSmall);
}

/// A part that grows over others takes them in, so that its pixels are drawn once and the share of the window that a
/// frame draws is not counted twice, as when a whole list scrolls.
TEST(DamageParts, NeverOverlapAndHoldAllThatWasAdded) {
    DrawList::Damage row;
    for (const float x : {0.0f, 100.0f, 200.0f})
        row.Add(Rect::FromSize({x, 0}, {10, 10}));
    row.Add({{0, 0}, {205, 5}});
    ASSERT_EQ(row.parts().size(), 1u);
    EXPECT_EQ(row.parts().front(), Rect({0, 0}, {210, 10}));

    std::mt19937 random(3);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    DrawList::Damage damage;
    std::vector<Rect> added;
    for (int i = 0; i < 300; ++i) {
        added.push_back(Rect::FromSize({uniform(0, 1000), uniform(0, 1800)}, {uniform(1, 200), uniform(1, 120)}));
        damage.Add(added.back());
        const auto parts = damage.parts();
        for (std::size_t a = 0; a < parts.size(); ++a) {
            for (std::size_t b = a + 1; b < parts.size(); ++b)
                ASSERT_FALSE(parts[a].Overlaps(parts[b])) << "after " << i;
        }
        for (const Rect& rect : added) {
            ASSERT_TRUE(std::ranges::any_of(parts, [&](const Rect& part) { return part.Union(rect) == part; }))
                << "after " << i;
        }
        if (i % 40 == 39) {
            damage.Clear();
            added.clear();
        }
    }
}

/// A frame that glows changes only along its sides, which are all that is drawn again, and a change beside it joins the
/// side that it abuts rather than taking in the middle.
TEST_F(Damage, AFrameThatOnlyChangesColourIsDrawnAgainAlongItsSides) {
    SceneObject& frame = Build(R"({"name": "Frame", "position": [0, 400], "size": [900, 500],
                  "Image": {"sprite": "GlowFrame", "color": "#ffd040", "fillCenter": false}})");
    auto& glow = frame.Require<Image>();
    const float box = frame.worldRect().width() * frame.worldRect().height();
    for (int step = 0; step < 6; ++step) {
        glow.SetAlpha(step % 2 == 0 ? 0.6f : 1);
        ExpectDamageDrawnRight(step);
        if (HasFatalFailure())
            return;
        // The first frame shows it.
        if (step > 0) {
            EXPECT_LT(runtime().canvas().drawList().damage.Area(), box / 2) << step;
        }
    }
    // What moves beside it is drawn again with it.
    SceneObject& dot = Build(R"({"name": "Dot", "position": [480, 400], "size": 40, "Image": {"color": "#ffffff"}})");
    for (int step = 0; step < 6; ++step) {
        glow.SetAlpha(step % 2 == 0 ? 0.6f : 1);
        dot.SetAnchoredPosition(dot.anchoredPosition() + Vec2(0, 30));
        ExpectDamageDrawnRight(step);
        if (HasFatalFailure())
            return;
    }
}
