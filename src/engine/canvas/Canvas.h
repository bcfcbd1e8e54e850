#pragma once

#include "engine/canvas/Painter.h"
#include "engine/core/Event.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace engine {

class Scene;
class SceneObject;

/// Fits the scene into the window, turns it into draw lists, and finds what lies under a point.
/// The canvas has its reference size, or is taller in a taller window; in a wider window it is centred.
class Canvas {
public:
    /// Dots per inch in canvas units, as if the canvas were a phone's screen.
    static constexpr float DPI = 420;

    Canvas(Scene& scene, Vec2 referenceSize);

    Vec2i pixelSize() const { return m_pixelSize; }
    void SetPixelSize(Vec2i size);
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    Vec2 size() const { return m_size; }
    /// The part of the world that the window shows: the canvas, and in a wide window the space on both sides.
    const Rect& view() const { return m_view; }
    /// From window pixels, counted from the top left corner, and back.
    Vec2 PixelToWorld(Vec2 pixel) const;
    Vec2 WorldToPixel(Vec2 world) const;

    /// Brings the draw list up to date. False when the frame is the same as the last and need not be drawn.
    bool UpdateDrawList();
    const DrawList& drawList() const { return m_drawList; }

    /// The topmost touchable object at a world point.
    SceneObject* HitTest(Vec2 point) const;
    /// The world rectangle of an object as far as it is not clipped; none when it is hidden or fully transparent.
    std::optional<Rect> VisibleRect(const SceneObject& object) const;

    Event<> OnResized;

private:
    void Fit();
    void FindCovered(const SceneObject* cover);
    /// Leaves out of the list every item that lies wholly behind a plain opaque rectangle drawn after it, such as
    /// what a panel hides.
    void LeaveOutHidden(DrawList& list);
    /// Tells each large batch of the list where it lies beneath none of the opaque parts drawn after it, so that it is
    /// drawn only there. What is left out would be painted over.
    void CutBatches(DrawList& list);

    Scene& m_scene;
    Vec2 m_referenceSize;
    Vec2i m_pixelSize;
    float m_pixelsPerUnit = 1;
    Vec2 m_size;
    Rect m_view;
    DrawList m_drawList;
    DrawList m_previousDrawList;
    std::vector<Ref<SceneObject>> m_covered;
    /// Kept from frame to frame, so that finding what is hidden allocates nothing.
    std::vector<bool> m_hidden;
    std::vector<Rect> m_covers;
    std::vector<Rect> m_overlapping;
    std::vector<float> m_edges;
};

} // namespace engine
