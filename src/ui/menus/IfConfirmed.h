#pragma once

#include "ui/menus/Popup.h"

namespace ui {

/// A popup's callback that runs `action` unless the popup was cancelled.
inline Popup::ClosedCallback IfConfirmed(std::function<void()> action) {
    return [action = std::move(action)](bool canceled, const Params&) {
        if (!canceled)
            action();
    };
}

} // namespace ui
