/*
 * Scrolls content by moving it inside its parent. A drag sets the offset at once, whereas the
 * wheel adds to a distance that LateUpdate plays out frame by frame, along with inertia and the
 * spring at the ends. The code works in offsets of the content's lower left corner and checks them
 * against limits(), which depend on current sizes, so the layout is updated before they are used
 * for positions.
 */
#include "engine/controls/ScrollView.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Properties.h"

namespace engine {

namespace {

/// The share of its speed that the content keeps after a second of coasting.
constexpr float DECELERATION = 0.135f;
// Decay alone would never reach zero, so coasting stops below this speed.
constexpr float REST_SPEED = 8;
constexpr float SPRING_TIME = 0.1f;
constexpr float WHEEL_STEP = 220;
/// How quickly, per second, the wheel's distance is played out and the speed of a drag is taken up.
constexpr float WHEEL_RATE = 18;
constexpr float DRAG_RATE = 20;
constexpr float MIN_THUMB_SHARE = 0.06f;

/// Content pulled past an end follows less and less.
float Resist(float overshoot, float viewSize) {
    // The result approaches viewSize but never exceeds it: in a view of 400, an overshoot of 400
    // shows as about 142.
    return std::copysign((1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize, overshoot);
}

} // namespace

float ScrollView::verticalPosition() const {
    return Position(1);
}

void ScrollView::SetVerticalPosition(float position) {
    object().scene().UpdateLayout();
    StopMovement();
    // For a view of 400 and content of 1000 the limits are -600 to 0, so position 1 gives -600,
    // the top, and 0.25 gives -150.
    SetOffset({offset().x, Lerp(limits().max.y, limits().min.y, position)});
}

void ScrollView::Reveal(const SceneObject& target) {
    object().scene().UpdateLayout();
    StopMovement();
    const Rect view = viewport().rect();
    const Rect box = viewport().localToWorld().Inverse().Apply(target.worldRect());
    // The first term is positive where the box starts before the view, the second negative where
    // it ends beyond it. A box from -50 to 30 in a view from 0 to 400 moves by 50, and one in full
    // view stays put.
    const Vec2 shift = glm::max(view.min - box.min, 0.0f) + glm::min(view.max - box.max, 0.0f);
    SetOffset(glm::clamp(offset() + shift, limits().min, limits().max));
}

void ScrollView::StopMovement() {
    m_velocity = Vec2(0);
    m_wheelDistance = Vec2(0);
}

void ScrollView::Configure(Properties& properties) {
    if (!properties.Read("content", m_content))
        Properties::Fail("content", "is missing");
    properties.Read("horizontal", m_scrolls.x);
    properties.Read("vertical", m_scrolls.y);
    properties.Read("scrollbar", m_scrollbar);
}

void ScrollView::OnCreated() {
    object().SetTouchable(true);
}

void ScrollView::OnDisabled() {
    m_dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate(const FrameTime& time) {
    const float deltaTime = time.unscaledDelta;
    // The drag speed below is divided by this time.
    if (deltaTime <= 0)
        return;
    object().scene().UpdateLayout();

    // During a drag the content is moved by OnDrag, and its speed is only measured here, smoothed,
    // so that Coast can carry on with it after the release.
    if (m_dragging)
        m_velocity = Lerp(m_velocity, (offset() - m_previousOffset) / deltaTime, deltaTime * DRAG_RATE);
    else
        SetOffset({Coast(0, offset().x, deltaTime), Coast(1, offset().y, deltaTime)});

    ShowScrollbar();
    // Comparing once a frame covers every source of movement, and several changes within a frame
    // raise one event.
    if (std::exchange(m_previousOffset, offset()) != offset())
        OnScrolled.Raise();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (event.button != PointerButton::PRIMARY)
        return;
    StopMovement();
    m_dragging = true;
    m_dragStartOffset = offset();
    m_dragStartPointer = viewport().ToLocal(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_dragging)
        return;
    // Measured from the start of the drag, so that resistance is not applied again to an offset
    // that already contains it.
    const Vec2 wanted = m_dragStartOffset + viewport().ToLocal(event.position) - m_dragStartPointer;
    const Vec2 allowed = glm::clamp(wanted, limits().min, limits().max);
    const Vec2 viewSize = glm::max(viewport().size(), 1.0f);
    SetOffset(allowed + Vec2(Resist(wanted.x - allowed.x, viewSize.x), Resist(wanted.y - allowed.y, viewSize.y)));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // An ordinary wheel also moves a list that only scrolls sideways.
    const Vec2 notches = m_scrolls.y ? event.scroll : Vec2(event.scroll.x - event.scroll.y, 0);
    // Coast leaves the speed alone while it plays out the wheel, so old inertia would otherwise
    // return afterwards.
    m_velocity = Vec2(0);
    m_wheelDistance -= notches * WHEEL_STEP;
}

Vec2 ScrollView::offset() const {
    return m_content->localPosition() + m_content->rect().min - viewport().rect().min;
}

// Content of 1000 in a view of 400 may rest from -600 to 0 on either axis. Content of 300 gets 0
// to 0 across and 100 to 100 upwards, which pins it to the top left.
Rect ScrollView::limits() const {
    const Vec2 slack = viewport().size() - m_content->size();
    return {{std::min(slack.x, 0.0f), slack.y}, {0, std::max(slack.y, 0.0f)}};
}

void ScrollView::SetOffset(Vec2 offset) {
    // An axis that does not scroll is multiplied by zero and keeps its place.
    const Vec2 shift = (offset - this->offset()) * Vec2(m_scrolls);
    m_content->SetAnchoredPosition(m_content->anchoredPosition() + shift);
}

float ScrollView::Position(int axis) const {
    object().scene().UpdateLayout();
    const float range = limits().size()[axis];
    // Without a range, the result is 1 for vertical and 0 for horizontal, which match the top left
    // resting place.
    return range > 0 ? -offset()[axis] / range : static_cast<float>(axis);
}

// Returns the next offset along one axis. Wheel distance comes first, then the spring back into
// the limits, then inertia.
float ScrollView::Coast(int axis, float offset, float deltaTime) {
    if (!m_scrolls[axis])
        return offset;
    const auto within = [&, range = limits()](float value) {
        return std::clamp(value, range.min[axis], range.max[axis]);
    };
    float& velocity = m_velocity[axis];

    if (float& distance = m_wheelDistance[axis]; distance != 0) {
        // Distance beyond the limits is dropped: at -50 with a maximum of 0, a distance of 220
        // becomes 50.
        distance = within(offset + distance) - offset;
        // The last fraction of a unit is taken whole, so that the distance really reaches zero.
        const float step = std::abs(distance) < 1 ? distance : distance * (1 - std::exp(-WHEEL_RATE * deltaTime));
        distance -= step;
        return offset + step;
    }
    // Rounding leaves a long list a hair outside its limits; that must not keep the spring going.
    if (std::abs(within(offset) - offset) > 0.05f)
        return SmoothDamp(offset, within(offset), velocity, SPRING_TIME, deltaTime);

    velocity = std::abs(velocity) < REST_SPEED ? 0 : velocity * std::pow(DECELERATION, deltaTime);
    return offset + velocity * deltaTime;
}

void ScrollView::ShowScrollbar() {
    if (!m_scrollbar)
        return;
    const int axis = m_scrolls.y ? 1 : 0;
    const float shown = viewport().size()[axis] / std::max(m_content->size()[axis], 1.0f);
    // If the thumb sits directly in this object, hiding its parent would hide the whole view, so
    // the thumb itself is hidden instead.
    SceneObject& track = *m_scrollbar->parent();
    (&track == &object() ? *m_scrollbar : track).SetActive(shown < 1);
    const float share = std::clamp(shown, MIN_THUMB_SHARE, 1.0f);
    Vec2 min = m_scrollbar->placement().anchorMin;
    Vec2 max = m_scrollbar->placement().anchorMax;
    // The position is clamped because elastic overshoot takes it outside 0 to 1. At position 0.5
    // and a share of 0.25 the thumb spans 0.375 to 0.625.
    min[axis] = Clamp01(Position(axis)) * (1 - share);
    max[axis] = min[axis] + share;
    m_scrollbar->SetAnchors(min, max);
}

} // namespace engine
