/*
 * Declares a cell that is drawn as an image and can take part in pointer input. Tiles come from
 * `Create`, which initialises them; afterwards the type, position and alpha may change, but the
 * callbacks stay as given.
 */
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Image;
}

namespace puzzle {

/// One hexagonal cell: its sprite follows its type, and it forwards the primary pointer to callbacks.
class Tile : public engine::Component,
             public engine::PressHandler,
             public engine::DragHandler,
             public engine::HitShape {
public:
    // The values index the sprite table in the source file, so a new or moved enumerator needs the
    // same change there.
    enum class Type { PLAYABLE, LOCKED, BACKGROUND, BORDER, FOOTPRINT, PALETTE_SLOT };

    /// A tile with none of these lets the pointer through.
    struct Callbacks {
        std::function<void(Tile&)> pointerDown;
        std::function<void(Tile&)> pointerUp;
        std::function<void(Tile&)> drag;
        std::function<void(Tile&)> click;
    };

    static Tile& Create(engine::SceneObject& parent, Type type, Callbacks callbacks = {});

    Type type() const { return m_type; }
    void SetType(Type type);
    engine::Vec2 position() const { return object().anchoredPosition(); }
    void SetPosition(engine::Vec2 position) { object().SetAnchoredPosition(position); }
    float alpha() const;
    void SetAlpha(float alpha);

private:
    // Called by `Create` alone; until it has run, `m_image` is unbound.
    void Init(Type type, Callbacks callbacks);
    void Forward(const std::function<void(Tile&)>& callback, const engine::PointerEvent& event);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    // Dragging starts with the first movement, so `OnPointerClick` has to measure the distance
    // itself to tell a click from a drag.
    bool usesDragThreshold() const override { return false; }
    void OnDrag(const engine::PointerEvent& event) override;
    bool Contains(engine::Vec2 localPoint) const override;

    Callbacks m_callbacks;
    engine::Ref<engine::Image> m_image;
    Type m_type = Type::PLAYABLE;
};

} // namespace puzzle
