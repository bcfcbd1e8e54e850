#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Clips the drawing and the touches of an object and all below it to its rectangle.
class RectMask : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
