/*
 * Finds the object under a pointer and calls handlers on it or on its nearest ancestor that has
 * the right kind. Down stores a press together with the objects that will hear it, Move feeds that
 * press to Drag, and Up and Cancel take it off the list and finish it in Release. All four also go
 * through Hover, which sends the enter and exit events and records the last position. Scroll and
 * Select stand apart from the presses.
 */
#include "engine/input/PointerRouter.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace engine {

namespace {

template <typename Handler>
Handler* AsRunning(Component& component) {
    // Handler types are unrelated to Component, so this casts across to the other base and gives
    // null when the component does not derive from it.
    return component.running() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <typename Handler>
Handler* FirstHandler(const SceneObject& object) {
    for (const auto& component : object.components()) {
        if (auto* handler = AsRunning<Handler>(*component))
            return handler;
    }
    return nullptr;
}

/// The nearest object, from `hit` upwards, with such a handler.
template <typename Handler>
SceneObject* Nearest(SceneObject* hit) {
    while (hit && !FirstHandler<Handler>(*hit))
        hit = hit->parent();
    return hit;
}

template <typename Handler, typename... Args>
void Send(SceneObject* object, void (Handler::*call)(const Args&...), const Args&... args) {
    // The size is read anew at each step, so a handler that changes the component list leaves no
    // stale iterator. A null object sends nothing, which lets callers pass on the result of
    // Nearest unchecked.
    for (std::size_t i = 0; object && i < object->components().size(); ++i) {
        if (auto* handler = AsRunning<Handler>(*object->components()[i]))
            Log::CatchErrors("A pointer handler failed", [&] { (handler->*call)(args...); });
    }
}

} // namespace

void PointerRouter::Down(int pointer, PointerButton button, Vec2 position) {
    // A second mouse button would otherwise press whatever the first is dragging.
    if (std::ranges::find(m_presses, pointer, &Press::pointer) != m_presses.end())
        return;

    SceneObject* hit = m_canvas.HitTest(position);
    Hover(hit, position);
    const PointerEvent event{.position = position, .pressPosition = position, .button = button, .hit = hit};
    SceneObject* pressed = Nearest<PressHandler>(hit);
    // Stored before the select and down handlers run, so that they already see the press in
    // primaryHeld() and touchCount().
    m_presses.push_back({pointer, event, pressed, Nearest<DragHandler>(hit)});
    // A press where nothing can be selected gives null here and so clears the selection.
    Select(Nearest<SelectHandler>(hit));
    Send(pressed, &PressHandler::OnPointerDown, event);
}

void PointerRouter::Move(int pointer, Vec2 position) {
    SceneObject* hit = m_canvas.HitTest(position);
    Hover(hit, position);
    if (const auto press = std::ranges::find(m_presses, pointer, &Press::pointer); press != m_presses.end())
        Drag(*press, position, hit);
}

void PointerRouter::Up(int pointer, PointerButton button, Vec2 position) {
    const auto press = std::ranges::find(m_presses, pointer, &Press::pointer);
    // Down ignores a second button while one is held, so the release of that second button must be
    // ignored too.
    if (press == m_presses.end() || press->event.button != button)
        return;
    // The way to the release point counts as movement: it may still begin a drag, or add a last
    // OnDrag, before the press ends.
    Move(pointer, position);
    Press released = std::move(*press);
    m_presses.erase(press);
    // Tested again, since the handlers called by Move may have changed what lies here.
    released.event.hit = m_canvas.HitTest(position);
    Release(released, true);
    // A lifted finger no longer points at anything, whereas the mouse goes on hovering.
    if (pointer != MOUSE)
        Hover(nullptr, position);
}

void PointerRouter::Scroll(Vec2 position, Vec2 notches) {
    SceneObject* hit = m_canvas.HitTest(position);
    Send(Nearest<ScrollHandler>(hit), &ScrollHandler::OnScroll,
         PointerEvent{.position = position, .scroll = notches, .hit = hit});
}

void PointerRouter::Cancel() {
    // The list is emptied first, so the handlers find no press held and cannot disturb this loop.
    for (Press& press : std::exchange(m_presses, {})) {
        press.event.hit = nullptr;
        Release(press, false);
    }
    Hover(nullptr, m_lastPosition);
}

void PointerRouter::Select(SceneObject* object) {
    if (m_selected == object)
        return;
    // The new selection is in place before OnDeselect runs, so a handler that asks selected() gets
    // the new object.
    Send(std::exchange(m_selected, object).get(), &SelectHandler::OnDeselect);
    Send(object, &SelectHandler::OnSelect);
}

Vec2 PointerRouter::position() const {
    // The finger that has been down longest wins, because presses are kept in order. Without a
    // finger it is the last position that Hover saw.
    const auto finger = std::ranges::find_if(m_presses, [](const Press& press) { return press.pointer != MOUSE; });
    return finger != m_presses.end() ? finger->event.position : m_lastPosition;
}

bool PointerRouter::primaryHeld() const {
    return std::ranges::any_of(m_presses,
                               [](const Press& press) { return press.event.button == PointerButton::PRIMARY; });
}

int PointerRouter::touchCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_presses, [](const Press& press) { return press.pointer != MOUSE; }));
}

void PointerRouter::Drag(Press& press, Vec2 position, SceneObject* hit) {
    PointerEvent& event = press.event;
    // The event is brought up to date even when no drag follows, so that the next delta starts
    // from here and a release reports the latest place.
    event.hit = hit;
    event.delta = position - event.position;
    event.position = position;
    SceneObject* dragged = press.dragged.get();
    const DragHandler* handler = dragged ? FirstHandler<DragHandler>(*dragged) : nullptr;
    // Up sends a Move even if the pointer stayed put; the zero delta keeps that from beginning a
    // drag that has no threshold.
    if (!handler || event.delta == Vec2(0))
        return;

    if (!event.dragging) {
        // Measured from the press, not from the last event, so small steps add up. With a
        // threshold of 16, a step of 10 does nothing, and a second one the same way makes 20 and
        // begins the drag.
        if (handler->usesDragThreshold() && glm::distance(position, event.pressPosition) < m_dragThreshold)
            return;
        event.dragging = true;
        // A list takes the press over from the button inside it.
        if (press.pressed != dragged)
            Send(std::exchange(press.pressed, nullptr).get(), &PressHandler::OnPointerUp, event);
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }
    // The movement that begins a drag is also its first OnDrag.
    Send(dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(const Press& press, bool mayClick) {
    // Decided before OnPointerUp, whose handler may change the scene. A press that a drag took
    // over has a null `pressed`, so nobody hears a click.
    const bool clicked = mayClick && press.pressed == Nearest<PressHandler>(press.event.hit);
    Send(press.pressed.get(), &PressHandler::OnPointerUp, press.event);
    if (clicked)
        Send(press.pressed.get(), &PressHandler::OnPointerClick, press.event);
    if (press.event.dragging)
        Send(press.dragged.get(), &DragHandler::OnEndDrag, press.event);
}

void PointerRouter::Hover(SceneObject* hit, Vec2 position) {
    m_lastPosition = position;
    SceneObject* previous = std::exchange(m_hovered, hit).get();
    const PointerEvent event{.position = position, .hit = hit};
    // Both walks stop at the first ancestor that holds the old and the new object. Going from one
    // button to its sibling in a panel, the first hears the exit and the second the enter, while
    // the panel hears nothing.
    for (SceneObject* left = previous; left && !(hit && hit->IsWithin(*left)); left = left->parent())
        Send(left, &HoverHandler::OnPointerExit, event);
    for (SceneObject* entered = hit; entered && !(previous && previous->IsWithin(*entered));
         entered = entered->parent())
        Send(entered, &HoverHandler::OnPointerEnter, event);
}

} // namespace engine
