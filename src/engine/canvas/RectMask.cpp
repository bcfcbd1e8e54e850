/*
 * Puts the mask into its object's canvas parts while enabled, marking the object changed each
 * time.
 */
#include "engine/canvas/RectMask.h"

namespace engine {

void RectMask::OnEnabled() {
    object().canvasParts().mask = this;
    object().MarkChanged();
}

void RectMask::OnDisabled() {
    object().canvasParts().mask = nullptr;
    object().MarkChanged();
}

} // namespace engine
