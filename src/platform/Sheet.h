#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace platform {

/// The base of what a service lays over the whole game, such as an ad. It ends once, accepted or not, and is destroyed.
class Sheet : public engine::Component {
public:
    using EndedCallback = std::function<void(bool accepted)>;

    void SetEndedCallback(EndedCallback callback) { m_onEnded = std::move(callback); }

protected:
    void OnButton(std::string_view name, std::function<void()> action);
    /// Whether Escape was released in this frame; nothing beneath the sheet then hears of it.
    static bool TakeEscape();
    void End(bool accepted);

private:
    EndedCallback m_onEnded;
};

} // namespace platform
