#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Keeps its object over the whole window, which may be wider than the canvas: for backdrops, dimmers and fades.
/// The parent must be centred on the canvas.
class FillWindow : public Component {
private:
    void OnCreated() override;
    void Fill();
};

} // namespace engine
