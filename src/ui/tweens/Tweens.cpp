/*
 * Turns a curve position into a property value: `Animate` eases it, blends "from" and "to" by the
 * result and hands that to the subclass's `Write`.
 */
#include "ui/tweens/Tweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/templates/Properties.h"

namespace ui {

using namespace engine;

template <typename Value>
void Tween<Value>::Configure(Properties& properties) {
    Tweener::Configure(properties);
    properties.Read("from", m_from);
    properties.Read("to", m_to);
}

template <typename Value>
void Tween<Value>::Animate(float t) {
    // May exceed 1 with an overshooting easing: from 10 to 20, a share of 1.1 writes 21.
    const float share = Ease(t);
    // In this form both ends are met exactly.
    Write(m_from * (1 - share) + m_to * share);
}

// The template's methods are defined in this source file, so a tween of another type needs its own
// line here.
template class Tween<float>;
template class Tween<Vec2>;

// Looks for the group first, as `Write` does, so that the original value is restored where it was
// read.
float TweenAlpha::Read() const {
    const auto* group = object().GetComponent<CanvasGroup>();
    return group ? group->alpha() : object().Require<Graphic>().alpha();
}

void TweenAlpha::Write(float alpha) {
    if (auto* group = object().GetComponent<CanvasGroup>())
        group->SetAlpha(alpha);
    else
        object().Require<Graphic>().SetAlpha(alpha);
}

} // namespace ui
