/*
 * Puts the group into its object's canvas parts while it is enabled, where Control::usable meets
 * it on its way up the parents, and marks the object changed when the alpha or the enabled state
 * changes.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/templates/Properties.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha = Clamp01(alpha);
    if (std::exchange(m_alpha, alpha) != alpha)
        object().MarkChanged();
}

void CanvasGroup::Configure(Properties& properties) {
    properties.Read("alpha", m_alpha);
    properties.Read("blocksTouches", m_blocksTouches);
    properties.Read("interactable", m_interactable);
}

void CanvasGroup::OnEnabled() {
    object().canvasParts().group = this;
    object().MarkChanged();
}

void CanvasGroup::OnDisabled() {
    object().canvasParts().group = nullptr;
    object().MarkChanged();
}

} // namespace engine
