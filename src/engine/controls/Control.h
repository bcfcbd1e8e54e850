#pragma once

#include "engine/canvas/Image.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

/// The base of what the player operates. It makes its object touchable, and shows when it cannot be used.
/// Template keys: "interactable"; "disabledSprite" for the image on "target" (its own object by default);
/// "disabledAlpha" for a canvas group on its object.
class Control : public Component, public PressHandler, public SelectHandler {
public:
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Running and interactable, as are all the groups above it.
    bool usable() const;

protected:
    void Configure(Properties& properties) override;
    void OnCreated() override;
    bool Accepts(const PointerEvent& event) const { return event.button == PointerButton::PRIMARY && usable(); }

private:
    void ShowInteractable();

    Ref<Image> m_target;
    const Sprite* m_enabledSprite = nullptr;
    const Sprite* m_disabledSprite = nullptr;
    float m_disabledAlpha = 1;
    bool m_interactable = true;
};

} // namespace engine
