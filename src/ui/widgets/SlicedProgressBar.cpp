/*
 * Shows a fill by scaling the bar's anchors and size towards its pinned edge. The first
 * SetFillAmount, from Start or an earlier caller, runs Init, which records the full placement;
 * each fill is worked out from that record, so repeated changes do not add up.
 */
#include "ui/widgets/SlicedProgressBar.h"

#include "engine/canvas/Image.h"
#include "engine/templates/Properties.h"

namespace ui {

using namespace engine;

void SlicedProgressBar::Configure(Properties& properties) {
    properties.Read("direction", m_fillDirection,
                    {{"leftToRight", FillDirection::LEFT_TO_RIGHT},
                     {"rightToLeft", FillDirection::RIGHT_TO_LEFT},
                     {"topToBottom", FillDirection::TOP_TO_BOTTOM},
                     {"bottomToTop", FillDirection::BOTTOM_TO_TOP}});
    properties.Read("initialFill", m_fill);
}

void SlicedProgressBar::Init() {
    if (!object().Require<Image>().sliced())
        Log::Error("This component only works on sliced images");
    // The pivot goes to the pinned edge while the rectangle stays where it is.
    Vec2 pivot = object().pivot();
    pivot[axis()] = pinnedEdge();
    const Affine toParent = Affine::From(object().localPosition(), object().rotation(), object().scale());
    // Must be worked out before SetPivot, while the rectangle is still described by the old pivot.
    const Vec2 position = toParent.Apply(object().rect().PointAt(pivot));
    object().SetPivot(pivot);
    object().SetLocalPosition(position);
    // Recorded after the pivot has moved, since later fills count on it being at the pinned edge.
    m_fullPlacement = object().placement();
}

void SlicedProgressBar::SetFillAmount(float fill) {
    if (!m_fullPlacement)
        Init();
    // Written so that NaN, which fails the comparison, also gives 0.
    m_fill = fill > 0 ? std::min(fill, 1.0f) : 0;

    // The anchors shrink along with the size, so that a stretched bar keeps following its parent.
    const int along = axis();
    const Placement& full = *m_fullPlacement;
    // For rightToLeft with anchors 0 and 1 the pin is 1. A fill of 0.25 then gives the anchors
    // 0.75 and 1, and a size delta of -40 becomes -10: in a parent 400 wide that is 90, a quarter
    // of the full 360.
    const float pin = Lerp(full.anchorMin[along], full.anchorMax[along], pinnedEdge());
    Placement placement = object().placement();
    placement.anchorMin[along] = Lerp(pin, full.anchorMin[along], m_fill);
    placement.anchorMax[along] = Lerp(pin, full.anchorMax[along], m_fill);
    placement.sizeDelta[along] = full.sizeDelta[along] * m_fill;
    object().SetPlacement(placement);
}

void SlicedProgressBar::SetAlpha(float alpha) {
    object().Require<Image>().SetAlpha(alpha);
}

int SlicedProgressBar::axis() const {
    return m_fillDirection == FillDirection::LEFT_TO_RIGHT || m_fillDirection == FillDirection::RIGHT_TO_LEFT ? 0 : 1;
}

float SlicedProgressBar::pinnedEdge() const {
    return m_fillDirection == FillDirection::LEFT_TO_RIGHT || m_fillDirection == FillDirection::BOTTOM_TO_TOP ? 0 : 1;
}

} // namespace ui
