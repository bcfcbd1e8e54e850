#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectMask.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/text/Text.h"
#include "support/stages/Stage.h"

#include <gtest/gtest.h>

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

    /// Runs a frame, and when it is drawn, expects drawing its damage over the last frame to give the frame drawn
    /// whole.
    void ExpectDamageDrawnRight(int step) {
        Step();
        Canvas& canvas = runtime().canvas();
        if (!canvas.UpdateDrawList())
            return;
        const DrawList& list = canvas.drawList();
        if (!list.IsDamagedWhole()) {
            ++m_partialFrames;
            m_framesInParts += list.damage.parts().size() > 1 ? 1 : 0;
        }
        m_renderer.Draw(list);
        const Bitmap damaged = m_renderer.ReadPixels();
        m_renderer.Invalidate();
        m_renderer.Draw(list);
        ASSERT_TRUE(damaged == m_renderer.ReadPixels()) << "after step " << step;
    }

    OffscreenRenderer m_renderer{runtime().resources().folder()};
    std::shared_ptr<Material> m_grayscale;
    std::shared_ptr<Material> m_shine;
    int m_partialFrames = 0;
    int m_framesInParts = 0;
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
