/*
 * Feeds markup to three labels in a sandboxed runtime. The constructor instantiates them from JSON
 * under the scene's root and keeps pointers to them. Each input then goes to every label in turn,
 * where it is measured and searched for a link, before a stretch of frames builds the draw lists.
 */
#include "engine/scene/Scene.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/text/Text.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Targets.h"

#include <cmath>

namespace fuzz {

using namespace engine;

namespace {

constexpr std::string_view LABELS = R"({"children": [
    {"name": "Shrinking", "size": [400, 200], "Text": {"wrap": true, "minSize": 20, "outlineColor": "#000000"}},
    {"name": "Narrow", "size": [1, 50], "Text": {"wrap": true, "fit": "height", "shadowColor": "#000000"}},
    {"name": "Line", "size": [100, 50], "Text": {"fit": "width", "maxWidth": 900, "minSize": 1}}]})";

class RichTextTarget : public Target {
public:
    RichTextTarget() {
        Scene& scene = m_sandbox.runtime().scene();
        m_sandbox.runtime().templates().Instantiate(ParseJson(LABELS), "labels", scene.root());
        m_labels = scene.FindAll<Text>();
    }

    std::vector<Bytes> Samples() override {
        return {R"(Win <color=#ffd040><b>1 200</b></color> <sprite name="Coin"> to-day!)",
                R"(<size=150%>Größe</size> <size=20.5>¿qué?</size> <sprite="Coin" name="Star">)",
                "Read the <link=\"terms\">terms\nof use</link>,\tcœur\u00a0e\u0301 \uf005 \u05d0 \U0001f600"};
    }

    /// Labels show our own texts, the longest a paragraph below 2 KB, and short names from outside.
    std::size_t maxLength() const override { return 16 << 10; }

    bool Feed(std::string_view input) override {
        for (Text* label : m_labels) {
            label->SetText(input);
            // One check covers both, since an infinite or NaN width or height leaves the sum
            // non-finite.
            Require(std::isfinite(label->preferredWidth() + label->preferredHeight()), "a text has a size");
            // Only the lookup itself matters here, so its result is dropped.
            label->FindLink(label->object().worldPosition());
        }
        m_sandbox.Hurry(0.1);
        return true;
    }

private:
    Sandbox m_sandbox;
    // Found in the sandbox's scene, not owned.
    std::vector<Text*> m_labels;
};

} // namespace

std::unique_ptr<Target> MakeRichTextTarget() {
    return std::make_unique<RichTextTarget>();
}

} // namespace fuzz
