#pragma once

#include "engine/render/DrawList.h"

#include <memory>

namespace engine {

/// What a graphic draws through: takes meshes in the graphic's own space into the frame's draw list.
class Painter {
public:
    /// What the objects above hand down to the one being drawn.
    struct State {
        Affine localToWorld;
        Rect clip;
        float alpha = 1;
        /// What is drawing, which the frame's damage is told by.
        const void* source = nullptr;
    };

    explicit Painter(DrawList& list) : m_list(list) {}

    const State& state() const { return m_state; }
    void SetState(const State& state) { m_state = state; }
    /// Window pixels per world unit.
    float pixelsPerUnit() const { return static_cast<float>(m_list.pixelSize.x) / m_list.view.width(); }
    /// The world position of the window's bottom left corner, for aligning to its pixels.
    Vec2 viewOrigin() const { return m_list.view.min; }

    /// Whether anything within these local bounds can show.
    bool IsVisible(const Rect& bounds) const { return m_state.localToWorld.Apply(bounds).Overlaps(m_state.clip); }
    /// Vertex colours are multiplied by `tint`, and their alpha by that of the groups above. `opaque` is the part of
    /// the mesh, in local space, where the texture and the vertices are fully opaque: what it hides, if it is drawn
    /// opaque and straight.
    void Draw(const Mesh& mesh, Color tint, const std::shared_ptr<Texture>& texture,
              const std::shared_ptr<Material>& material = {}, const Rect& opaque = {});

private:
    DrawList::Batch& BatchFor(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material);

    DrawList& m_list;
    State m_state;
};

} // namespace engine
