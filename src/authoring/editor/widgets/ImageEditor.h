#pragma once

#include "authoring/editor/widgets/ImageEditorHandle.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/Shared.h"
#include "puzzle/records/ImageProperties.h"

namespace authoring {

/// Shows a level's picture under the board, where the author moves it by dragging or with the arrow keys, and resizes
/// it with the wheel or by its corners. Its object's position and size are the picture's.
class ImageEditor : public engine::Component, public engine::ScrollHandler {
public:
    struct Events {
        /// With the offset and the size, after every load and every change of either.
        engine::Event<engine::Vec2, engine::Vec2> OnImageModified;
    };
    static Events& events() { return engine::Shared<Events>(); }

    /// Units a second.
    static constexpr float MOVE_STEP = 100;
    static constexpr float SCROLL_SIZE_STEP = 15;
    /// Leaves room to take hold of the picture between its handles.
    static constexpr float MIN_SIZE = 100;

    void Init();
    /// Shows a level's picture where its record places it.
    void Load(const std::string& sourceFolder, const puzzle::ImageProperties& image);
    /// Changes the picture and keeps the placement. `path` lies below the data folder and has no ".bytes"; without
    /// such a file, the picture of that name comes from the held bundle.
    void Load(const std::string& path);
    /// The picture's size in pixels, at the origin.
    void ResetPositionAndSize();
    /// In world units.
    void Move(engine::Vec2 delta);

    puzzle::ImageProperties image() const { return {m_path, object().anchoredPosition(), object().size()}; }
    /// The picture's bare name.
    const std::string& path() const { return m_path; }
    /// None when the picture could not be read.
    const std::shared_ptr<engine::Texture>& texture() const { return m_image->texture(); }
    /// The bytes of the file that the last load read; 0 when it read none.
    std::size_t size() const { return m_size; }
    bool dirty() const { return m_dirty; }
    void SetDirty(bool dirty) { m_dirty = dirty; }

    bool interactable() const { return m_body->interactable(); }
    void SetInteractable(bool interactable);
    float alpha() const { return m_canvasGroup->alpha(); }
    void SetAlpha(float alpha) { m_canvasGroup->SetAlpha(alpha); }

private:
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void OnScroll(const engine::PointerEvent& event) override;
    /// `corner` has the signs of that corner's coordinates.
    void OnCornerDragged(engine::Vec2 corner, engine::Vec2 worldPosition);
    std::shared_ptr<engine::Texture> ReadPicture(const std::string& path);
    void Place(engine::Vec2 offset, engine::Vec2 size);
    void OnModified();

    std::string m_path;
    std::size_t m_size = 0;
    bool m_dirty = false;
    engine::Ref<engine::RawImage> m_image;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<ImageEditorHandle> m_body;
    /// Holds the corner handles.
    engine::Ref<engine::SceneObject> m_frame;
};

} // namespace authoring
