/*
 * Gives a sheet its buttons, its claim on Escape and its ending, which deactivates and destroys
 * the object before the owner hears the result.
 */
#include "platform/Sheet.h"

#include "engine/Runtime.h"
#include "engine/controls/Button.h"
#include "engine/input/Input.h"

namespace platform {

using namespace engine;

void Sheet::OnButton(std::string_view name, std::function<void()> action) {
    Listen(object().Get<Button>(name).OnClick, std::move(action));
}

bool Sheet::TakeEscape() {
    Input& input = runtime().input();
    const bool released = input.KeyReleased(Key::ESCAPE);
    if (released)
        input.ConsumeKey(Key::ESCAPE);
    return released;
}

void Sheet::End(bool accepted) {
    object().SetActive(false);
    object().Destroy();
    // Emptying the member first means that a second End reports nothing.
    if (const auto onEnded = std::exchange(m_onEnded, {}))
        onEnded(accepted);
}

} // namespace platform
