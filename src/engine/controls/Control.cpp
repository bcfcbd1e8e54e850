/*
 * Tracks whether a control can be used, and shows it through a sprite swap on the target image and
 * the alpha of a canvas group on its own object.
 */
#include "engine/controls/Control.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/templates/Properties.h"

namespace engine {

void Control::SetInteractable(bool interactable) {
    if (std::exchange(m_interactable, interactable) != interactable)
        ShowInteractable();
}

bool Control::usable() const {
    for (const SceneObject* above = &object(); above; above = above->parent()) {
        const CanvasGroup* group = above->canvasParts().group;
        if (group && !group->interactable())
            return false;
    }
    return m_interactable && running();
}

void Control::Configure(Properties& properties) {
    properties.Read("interactable", m_interactable);
    properties.Read("disabledSprite", m_disabledSprite);
    properties.Read("disabledAlpha", m_disabledAlpha);
    if (!properties.Read("target", m_target))
        m_target = object().GetComponent<Image>();
}

void Control::OnCreated() {
    object().SetTouchable(true);
    // An interactable control is left alone here, since showing it could set its group's alpha to
    // 1 over the one it was given.
    if (!m_interactable)
        ShowInteractable();
}

void Control::ShowInteractable() {
    if (m_target && m_disabledSprite) {
        // The disabled sprite is never remembered as the enabled one, so repeated calls while
        // disabled keep the sprite to return to.
        if (m_target->sprite() != m_disabledSprite)
            m_enabledSprite = m_target->sprite();
        m_target->SetSprite(m_interactable ? m_enabledSprite : m_disabledSprite);
    }
    if (auto* group = object().GetComponent<CanvasGroup>(); group && m_disabledAlpha < 1)
        group->SetAlpha(m_interactable ? 1 : m_disabledAlpha);
}

} // namespace engine
