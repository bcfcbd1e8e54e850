#pragma once

#include "engine/scene/Component.h"

namespace platform {

/// Puts the next of the house ads' pictures on its object's raw image, so that no two ads in a row look the same.
class HousePicture : public engine::Component {
private:
    void OnCreated() override;
};

} // namespace platform
