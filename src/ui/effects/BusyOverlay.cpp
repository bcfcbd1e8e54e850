/*
 * Sets the overlay up opaque and touchable, but hidden until `Show`.
 */
#include "ui/effects/BusyOverlay.h"

#include "engine/canvas/CanvasGroup.h"

namespace ui {

void BusyOverlay::OnCreated() {
    object().Require<engine::CanvasGroup>().SetAlpha(1);
    object().SetTouchable(true);
    Hide();
    RegisterInstance();
}

} // namespace ui
