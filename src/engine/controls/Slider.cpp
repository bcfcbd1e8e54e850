/*
 * Turns pointer positions on a track into values, and values into anchors for handles and fill.
 * The base class handles the pointer and calls Grab and DragTo, which the sliders answer by
 * setting their values. Each setter stores the raw input and calls Refresh, which constrains it
 * and moves the parts, so events depend on the constrained result.
 */
#include "engine/controls/Slider.h"

#include "engine/templates/Properties.h"

namespace engine {

// A value that falls outside the new limits is moved by Refresh without raising an event.
void SliderBase::SetLimits(float min, float max) {
    m_min = min;
    m_max = max;
    Refresh();
}

void SliderBase::Configure(Properties& properties) {
    Control::Configure(properties);
    properties.Read("min", m_min);
    properties.Read("max", m_max);
    properties.Read("wholeNumbers", m_wholeNumbers);
    properties.Read("fill", m_fill);
}

void SliderBase::OnCreated() {
    Control::OnCreated();
    Refresh();
}

float SliderBase::Constrain(float value) const {
    // If the maximum lies below the minimum, the minimum wins, which also keeps the bounds ordered
    // for clamp.
    return std::clamp(m_wholeNumbers ? std::rint(value) : value, m_min, std::max(m_min, m_max));
}

void SliderBase::ShowFill(float from, float to) const {
    if (m_fill)
        ShowSpan(*m_fill, from, to);
}

void SliderBase::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event))
        return;
    // Grab runs first because DragTo of the range slider needs to know which handle to move. A
    // press thus sets a value even without a drag.
    Grab(ValueAt(event.position));
    DragTo(ValueAt(event.position));
}

void SliderBase::OnDrag(const PointerEvent& event) {
    if (Accepts(event))
        DragTo(ValueAt(event.position));
}

float SliderBase::ValueAt(Vec2 point) const {
    const Rect rect = track().rect();
    // On a track from -100 to 100 with limits 0 to 10, a local x of -50 lies a quarter along and
    // gives 2.5.
    return Lerp(m_min, m_max, InverseLerp(rect.min.x, rect.max.x, track().ToLocal(point).x));
}

void SliderBase::ShowSpan(SceneObject& part, float from, float to) const {
    // With limits 0 to 10, a span from 2 to 5 gets the horizontal anchors 0.2 and 0.5, while the
    // vertical ones stay.
    part.SetAnchors({InverseLerp(m_min, m_max, from), part.placement().anchorMin.y},
                    {InverseLerp(m_min, m_max, to), part.placement().anchorMax.y});
}

void Slider::SetValue(float value) {
    const float previous = m_value;
    SetValueWithoutNotify(value);
    // Compared after the constraint, so with whole numbers setting 3.2 over 3 raises nothing.
    if (m_value != previous)
        OnValueChanged.Raise(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
    m_value = value;
    Refresh();
}

void Slider::Configure(Properties& properties) {
    SliderBase::Configure(properties);
    properties.Read("value", m_value);
    if (!properties.Read("handle", m_handle))
        Properties::Fail("handle", "is missing");
}

void Slider::Refresh() {
    m_value = Constrain(m_value);
    ShowHandle(*m_handle, m_value);
    ShowFill(minValue(), m_value);
}

void RangeSlider::SetValues(float low, float high) {
    const Vec2 previous(m_low, m_high);
    SetValuesWithoutNotify(low, high);
    if (Vec2(m_low, m_high) != previous)
        OnValueChanged.Raise(m_low, m_high);
}

void RangeSlider::SetValuesWithoutNotify(float low, float high) {
    m_low = low;
    m_high = high;
    Refresh();
}

void RangeSlider::Configure(Properties& properties) {
    SliderBase::Configure(properties);
    properties.Read("low", m_low);
    properties.Read("high", m_high);
    if (!properties.Read("lowHandle", m_lowHandle) || !properties.Read("highHandle", m_highHandle))
        Properties::Fail("lowHandle", "and \"highHandle\" are both needed");
}

void RangeSlider::Refresh() {
    m_low = Constrain(m_low);
    // A high value below the low one is lifted to it: 7 and 4 become 7 and 7.
    m_high = std::max(m_low, Constrain(m_high));
    ShowHandle(*m_lowHandle, m_low);
    ShowHandle(*m_highHandle, m_high);
    ShowFill(m_low, m_high);
}

void RangeSlider::Grab(float value) {
    // The midpoint decides: between 2 and 8, a press at 4.9 takes the low handle and one at 5 the
    // high one.
    if (m_low == m_high)
        m_grabbed = Handle::EITHER;
    else
        m_grabbed = value < (m_low + m_high) / 2 ? Handle::LOW : Handle::HIGH;
}

void RangeSlider::DragTo(float value) {
    // Constrained before the comparison, so that a movement too small to change a whole number
    // does not pick a handle yet.
    value = Constrain(value);
    // Of two handles that lie on each other, the direction of the first movement picks one.
    if (m_grabbed == Handle::EITHER && value != m_low)
        m_grabbed = value < m_low ? Handle::LOW : Handle::HIGH;
    // The low value stops at the high one here, since Refresh would otherwise push the high value
    // up with it.
    if (m_grabbed == Handle::LOW)
        SetValues(std::min(value, m_high), m_high);
    else if (m_grabbed == Handle::HIGH)
        SetValues(m_low, value);
}

} // namespace engine
