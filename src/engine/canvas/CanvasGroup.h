#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades an object with all below it, and can take them out of the pointer's reach.
/// Template keys: "alpha", "blocksTouches", "interactable".
class CanvasGroup : public Component {
public:
    float alpha() const { return m_alpha; }
    /// Clamped to 0..1. A transparent group still takes touches.
    void SetAlpha(float alpha);
    /// When off, touches pass through the whole subtree.
    bool blocksTouches() const { return m_blocksTouches; }
    void SetBlocksTouches(bool blocks) { m_blocksTouches = blocks; }
    /// When off, the controls below take touches but do not react.
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

private:
    void Configure(Properties& properties) override;
    void OnEnabled() override;
    void OnDisabled() override;

    float m_alpha = 1;
    bool m_blocksTouches = true;
    bool m_interactable = true;
};

} // namespace engine
