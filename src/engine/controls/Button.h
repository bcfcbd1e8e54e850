#pragma once

#include "engine/controls/Control.h"

namespace engine {

/// Raises its event when it is pressed and released.
class Button : public Control {
public:
    Event<> OnClick;

private:
    void OnPointerClick(const PointerEvent& event) override {
        if (Accepts(event))
            OnClick.Raise();
    }
};

} // namespace engine
