#pragma once

#include "engine/scene/Component.h"

namespace platform {

/// Puts the next of the house ads' pictures on its object's raw image, so that no two ads in a row look the same.
/// Template key: "thumbnail", for a place so small that a reduced copy will do.
class HousePicture : public engine::Component {
private:
    void Configure(engine::Properties& properties) override;
    void OnCreated() override;

    bool m_thumbnail = false;
};

} // namespace platform
