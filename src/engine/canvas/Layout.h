#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The base of the components that position their object's active children, whenever those or the object change.
/// Template keys: "padding", "spacing", "align" (a point such as "top" or "center"), and "fit" to give the object the
/// size of its content along the direction in which that grows.
class Layout : public Component {
public:
    const Insets& padding() const { return m_padding; }
    void SetPadding(const Insets& padding);
    Vec2 spacing() const { return m_spacing; }

protected:
    void Configure(Properties& properties) override;
    /// The children that take part, in order.
    const std::vector<SceneObject*>& CollectItems();
    /// Fits the object to content of this size along `axis` if it should, and gives the room the content is to take.
    Rect Reserve(Vec2 contentSize, int axis);
    Rect innerRect() const { return m_padding.Shrink(object().rect()); }
    Vec2 align() const { return m_align; }
    /// Moves a child's bottom left corner to a point in this object's space.
    static void Place(SceneObject& child, Vec2 corner);

private:
    void OnEnabled() override { RequestLayout(); }
    void OnRectChanged() override { RequestLayout(); }
    void OnChildrenChanged() override { RequestLayout(); }

    Insets m_padding;
    Vec2 m_spacing;
    Vec2 m_align{0.5f};
    bool m_fit = false;
    std::vector<SceneObject*> m_items;
};

/// Puts the children in one line. They keep their sizes, unless the key "stretch" widens them across the line.
class LinearLayout : public Layout {
protected:
    explicit LinearLayout(int axis) : m_axis(axis) {}

private:
    void Configure(Properties& properties) override;
    void ApplyLayout() override;

    int m_axis;
    bool m_stretch = false;
};

/// From left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

/// From the top down.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Fills rows of equal cells from the top left. Template keys: "cellSize", "columns" (as many as fit when absent).
class GridLayout : public Layout {
private:
    void Configure(Properties& properties) override;
    void ApplyLayout() override;

    Vec2 m_cellSize{100};
    int m_columns = 0;
};

/// Marks a child that its parent's layout leaves alone.
class IgnoreLayout : public Component {};

} // namespace engine
