/*
 * Positions the active children of an object in a line or a grid. Each ApplyLayout collects the
 * items, measures their content, calls Reserve for the room it is to take, and places the items
 * there. Reserve has to come between measuring and placing, since it can change the object's size
 * and with it the inner rectangle.
 */
#include "engine/canvas/Layout.h"

#include "engine/templates/Properties.h"

namespace engine {

void Layout::SetPadding(const Insets& padding) {
    if (std::exchange(m_padding, padding) != padding)
        RequestLayout();
}

void Layout::Configure(Properties& properties) {
    properties.Read("padding", m_padding);
    properties.Read("spacing", m_spacing);
    properties.ReadPoint("align", m_align);
    properties.Read("fit", m_fit);
}

// Refills and returns one member list, so the reference shows the items of the latest call only. A
// disabled layout yields none, and so moves no child.
const std::vector<SceneObject*>& Layout::CollectItems() {
    m_items.clear();
    if (!enabled())
        return m_items;
    for (const auto& child : object().children()) {
        if (child->active() && !child->destroyPending() && !child->GetComponent<IgnoreLayout>())
            m_items.push_back(child.get());
    }
    return m_items;
}

Rect Layout::Reserve(Vec2 contentSize, int axis) {
    if (m_fit && enabled()) {
        Vec2 sizeDelta = object().sizeDelta();
        // The difference size - sizeDelta is the share that does not come from sizeDelta. With
        // content 300, padding 20, size 200 and sizeDelta 50 that share is 150, so sizeDelta
        // becomes 170 and the size 320.
        sizeDelta[axis] = contentSize[axis] + m_padding.total()[axis] - (object().size()[axis] - sizeDelta[axis]);
        object().SetSizeDelta(sizeDelta);
    }
    const Rect inner = innerRect();
    return Rect::FromSize(inner.min + (inner.size() - contentSize) * m_align, contentSize);
}

void Layout::Place(SceneObject& child, Vec2 corner) {
    child.SetLocalPosition(corner + child.pivot() * child.size());
}

void LinearLayout::Configure(Properties& properties) {
    Layout::Configure(properties);
    properties.Read("stretch", m_stretch);
}

void LinearLayout::ApplyLayout() {
    const int across = 1 - m_axis;
    const float gap = spacing()[m_axis];
    const auto& items = CollectItems();

    Vec2 content;
    content[across] = innerRect().size()[across];
    // Starting one gap short leaves gaps only between items: three of 50 with gap 10 give -10 + 3
    // * 60 = 170.
    content[m_axis] = items.empty() ? 0 : -gap;
    for (SceneObject* item : items) {
        Vec2 size = item->size();
        if (m_stretch && std::abs(size[across] - content[across]) > 0.01f) {
            size[across] = content[across];
            item->SetSize(size);
        }
        content[m_axis] += size[m_axis] + gap;
    }

    const Rect room = Reserve(content, m_axis);
    float used = 0;
    for (SceneObject* item : items) {
        const Vec2 size = item->size();
        Vec2 corner = room.min + (room.size() - size) * align();
        corner[m_axis] = m_axis == 0 ? room.min.x + used : room.max.y - used - size.y;
        Place(*item, corner);
        used += size[m_axis] + gap;
    }
}

void GridLayout::Configure(Properties& properties) {
    Layout::Configure(properties);
    properties.Read("cellSize", m_cellSize);
    properties.Read("columns", m_columns);
}

void GridLayout::ApplyLayout() {
    const auto& items = CollectItems();
    const Vec2 step = m_cellSize + spacing();
    const int count = static_cast<int>(items.size());
    // One spacing is added because the last column needs none after it: width 320, cells of 100
    // and spacing 10 give 330.01 / 110, so 3 columns. The 0.01 keeps a rounding error from losing
    // a column that just fits.
    const int fitting = static_cast<int>((innerRect().width() + spacing().x + 0.01f) / std::max(step.x, 1.0f));
    const int columns = m_columns > 0 ? m_columns : std::max(fitting, 1);
    const int rows = (count + columns - 1) / columns;

    const Rect room = Reserve(glm::max(Vec2(columns, rows) * step - spacing(), 0.0f), 1);
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Vec2(i % columns, i / columns) * step;
        items[i]->SetSize(m_cellSize);
        Place(*items[i], {room.min.x + offset.x, room.max.y - offset.y - m_cellSize.y});
    }
}

} // namespace engine
