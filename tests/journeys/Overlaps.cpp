#include "journeys/Overlaps.h"

#include "drive/Sight.h"
#include "engine/Runtime.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/FillWindow.h"
#include "engine/canvas/Image.h"
#include "engine/controls/Control.h"
#include "engine/text/Text.h"
#include "ui/effects/Confetti.h"
#include "ui/menus/MenuScreen.h"
#include "ui/menus/Popup.h"
#include "ui/widgets/CurrencyCounter.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <span>

namespace tour {

using namespace engine;

namespace {

/// Less than this on either axis is a touch of edges, not a cover.
constexpr float SLIGHTEST_COVER = 2;
/// What a line of text leaves free above and below, as a share of the font size.
constexpr float LEADING = 0.15f;

/// The lessons' hands point at things, and everything below them with them.
constexpr std::array HANDS{"TutorialOverlay", "HandAnimation", "HandTappingContainer", "HandDraggingAnimation"};
/// Sprites of light, which shines over things without hiding them.
constexpr std::array LIGHTS{"Glow", "GlowFrame", "Rays", "Sparkle"};

template <typename T>
const SceneObject* Above(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (above->GetComponent<T>())
            return above;
    }
    return nullptr;
}

/// The screen or popup that the object belongs to; none outside them.
const SceneObject* MenuOf(const SceneObject& object) {
    const SceneObject* screen = Above<ui::MenuScreen>(object);
    const SceneObject* popup = Above<ui::Popup>(object);
    return popup && (!screen || popup->IsWithin(*screen)) ? popup : screen;
}

const SceneObject* ControlOf(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (above->touchable() && above->GetComponent<Control>())
            return above;
    }
    return nullptr;
}

bool IsDeliberate(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (std::ranges::find(HANDS, above->name()) != HANDS.end())
            return true;
    }
    const auto* image = dynamic_cast<const Image*>(object.canvasParts().graphic);
    const bool light = image && image->sprite() && std::ranges::find(LIGHTS, image->sprite()->name) != LIGHTS.end();
    return light || object.GetComponent<ui::Confetti>();
}

/// Where the object draws, in its own space: a label only where its lines are set, without the room above the capitals
/// and below the baseline that neighbouring lines may share.
Rect DrawnPart(const SceneObject& object) {
    const auto* label = dynamic_cast<const Text*>(object.canvasParts().graphic);
    if (!label)
        return object.rect();
    Rect lines = label->textRect();
    lines.min.y += LEADING * label->fontSize();
    lines.max.y -= LEADING * label->fontSize();
    return lines;
}

struct Shown {
    const SceneObject* object;
    const SceneObject* menu;
    const SceneObject* control;
    const SceneObject* counter;
    /// In world space, as far as it is not clipped.
    Rect rect;
    /// In its own space, which may be turned.
    Rect part;
    /// How many dimmers were drawn before it.
    int depth;
    bool inspected;
    bool covers;
};

std::vector<Shown> Collect(SceneObject& top) {
    std::vector<Shown> shown;
    int dimmers = 0;
    for (const SceneObject* object : drive::ShownObjects(top)) {
        const auto* graphic = object->canvasParts().graphic;
        const bool drawn = graphic && graphic->alpha() > 0;
        const bool label = drawn && dynamic_cast<const Text*>(graphic);
        const bool control = object->touchable() && object->GetComponent<Control>();
        if (drawn && object->GetComponent<FillWindow>()) {
            ++dimmers;
            continue;
        }
        const SceneObject* menu = MenuOf(*object);
        if (!menu || (!drawn && !control))
            continue;
        const Rect part = drawn ? DrawnPart(*object) : object->rect();
        const auto visible = runtime().canvas().VisibleRect(*object);
        const Rect rect = visible ? visible->Intersection(object->localToWorld().Apply(part)) : Rect{};
        if (rect.empty())
            continue;
        shown.push_back({object, menu, ControlOf(*object), Above<ui::CurrencyCounter>(*object), rect, part, dimmers,
                         label || control, drawn && !IsDeliberate(*object)});
    }
    return shown;
}

bool Related(const Shown& below, const Shown& above) {
    return above.object->IsWithin(*below.object) || (below.control && below.control == above.control);
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect cover = a.Intersection(b);
    return std::min(cover.width(), cover.height()) >= SLIGHTEST_COVER;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    const Rect bounds = outer.Expanded(SLIGHTEST_COVER);
    return bounds.Contains(inner.min) && bounds.Contains(inner.max);
}

/// Turned things are compared in the space of the one beneath, where their boxes are not inflated by the turn.
bool OverlapTurned(const Shown& below, const Shown& above) {
    const Affine toBelow = below.object->localToWorld().Inverse() * above.object->localToWorld();
    return Overlap(below.part, toBelow.Apply(above.part));
}

bool Covers(const Shown& below, const Shown& above) {
    if (!above.covers || above.depth != below.depth || above.menu != below.menu || Related(below, above) ||
        !Overlap(below.rect, above.rect))
        return false;
    const bool turned = below.object->worldRotation() != 0 || above.object->worldRotation() != 0;
    return !turned || OverlapTurned(below, above);
}

/// Whether a counter over a dimmer lets a part of the counter beneath it show at its edge: some part of it lies over
/// that part, and none holds it whole.
bool ShowsBeside(const Shown& below, std::span<const Shown> above, const SceneObject& counter) {
    bool overlaps = false;
    for (const Shown& part : above) {
        if (part.counter != &counter || !part.covers)
            continue;
        if (Encloses(part.rect, below.rect))
            return false;
        overlaps |= Overlap(below.rect, part.rect);
    }
    return overlaps;
}

} // namespace

std::vector<std::string> FindOverlaps(SceneObject& top, Moment moment) {
    const std::vector<Shown> shown = Collect(top);
    std::vector<std::string> flaws;
    for (auto below = shown.begin(); below != shown.end(); ++below) {
        // Drawing follows the tree, so whatever covers an object comes after it.
        const std::span<const Shown> later(below + 1, shown.end());
        if (const auto above = std::ranges::find_if(later, [&](const Shown& other) { return Covers(*below, other); });
            below->inspected && above != later.end()) {
            flaws.push_back(fmt::format("{} is covered by {}", below->object->path(), above->object->path()));
            continue;
        }
        if (moment == Moment::UNDER_WAY || !below->counter || !below->covers)
            continue;
        for (const Shown& other : later) {
            if (other.counter && other.depth > below->depth && ShowsBeside(*below, later, *other.counter)) {
                flaws.push_back(fmt::format("{} shows beside {}", below->object->path(), other.counter->path()));
                break;
            }
        }
    }
    return flaws;
}

} // namespace tour
