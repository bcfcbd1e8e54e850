#pragma once

#include "engine/core/Math.h"

#include <sys/types.h>

namespace bench {

/// A process of its own that shows one blended picture over the whole of a window, drawn again 60 times a second
/// the way the game draws a frame: the floor that the game's frames in a real window are measured against. It ends
/// with this object.
class LayerWindow {
public:
    explicit LayerWindow(engine::Vec2i size);
    LayerWindow(const LayerWindow&) = delete;
    LayerWindow& operator=(const LayerWindow&) = delete;
    ~LayerWindow();

    pid_t id() const { return m_id; }

private:
    pid_t m_id;
};

} // namespace bench
