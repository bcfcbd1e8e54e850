/*
 * Turns button clicks and key strokes into the same OnClick call with a button's name. Keys pass
 * TakeKey first, which checks the host's own input state and the blockers.
 */
#include "ui/menus/ButtonHost.h"

#include "engine/Runtime.h"
#include "engine/controls/Button.h"
#include "engine/input/Input.h"
#include "ui/menus/InputBlocker.h"

namespace ui {

using namespace engine;

void ButtonHost::WireButtons() {
    // The name is read at the click, so a renamed button reports its new name. It is passed as a
    // copy, which outlives the button if the click destroys it.
    for (Button* button : object().GetComponentsInChildren<Button>())
        Listen(button->OnClick, [this, button] { OnClick(std::string(button->object().name())); });
}

bool ButtonHost::TakeKey(Key key, Stroke stroke) const {
    Input& input = runtime().input();
    const bool struck = stroke == Stroke::PRESS ? input.KeyPressed(key) : input.KeyReleased(key);
    // A refused stroke is not consumed, so others can still take it.
    if (!struck || !IsInputEnabled() || InputBlocker::IsAnyBlocking())
        return false;
    input.ConsumeKey(key);
    return true;
}

bool ButtonHost::MapKey(Key key, Stroke stroke, std::string_view button) {
    if (!TakeKey(key, stroke))
        return false;
    OnClick(button);
    return true;
}

bool ButtonHost::SkipRequested() const {
    const Input& input = runtime().input();
    return (input.pointerPressed() || input.KeyPressed(Key::ESCAPE)) && IsInputEnabled() &&
           !InputBlocker::IsAnyBlocking();
}

} // namespace ui
