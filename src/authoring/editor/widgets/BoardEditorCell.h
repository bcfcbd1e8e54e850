#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/input/PointerHandlers.h"

#include <functional>

namespace authoring {

/// One cell of the board editor. A press flips it, and a drag paints the same state on the cells that it enters.
class BoardEditorCell : public engine::Component,
                        public engine::PressHandler,
                        public engine::HoverHandler,
                        public engine::HitShape {
public:
    /// Called after each change that the pointer makes.
    using Callback = std::function<void(BoardEditorCell&)>;

    static constexpr std::string_view PREFAB_PATH = "Prefabs/LevelEditor/BoardEditorCell";

    static BoardEditorCell& Create(engine::SceneObject& parent, Callback callback);

    bool on() const { return m_isOn; }
    void SetOn(bool on);
    bool interactable() const { return object().touchable(); }
    void SetInteractable(bool interactable);
    /// A cell with a warning pulses while it is on.
    bool warning() const { return m_warning; }
    void SetWarning(bool warning) { m_warning = warning; }

    /// Whether it lies wholly inside a rectangle of its parent's space, whose top and right edges do not count.
    bool IsCovered(const engine::Rect& rect) const;

private:
    void OnCreated() override;
    void Update(const engine::FrameTime& time) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent&) override { m_highlightContainer->SetActive(false); }
    bool Contains(engine::Vec2 localPoint) const override;
    void Paint(bool on);

    bool m_isOn = false;
    bool m_warning = false;
    Callback m_callback;
    engine::Ref<engine::SceneObject> m_onContainer;
    engine::Ref<engine::SceneObject> m_offContainer;
    engine::Ref<engine::SceneObject> m_highlightContainer;
    engine::Ref<engine::CanvasGroup> m_warningContainer;
};

} // namespace authoring
