#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/FillWindow.h"
#include "engine/canvas/Graphic.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Damage.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <span>

namespace engine {

namespace {

/// Less than half a step of an 8-bit channel.
constexpr float INVISIBLE_ALPHA = 0.5f / 255;
/// Damage beyond this share of the view is drawn as a whole frame, which is as quick and simpler. Below it, a software
/// renderer saves what it leaves alone: a list that scrolls beneath a header of a fifth of the window.
constexpr float MOST_OF_THE_VIEW = 0.9f;

/// Shared by all canvases, so that a renderer never takes one canvas's list for another's.
std::atomic<std::uint64_t> lastSerial{0};

/// A batch over less of the view than this, or with less of it beneath opaque parts drawn later, is drawn as it is.
constexpr float LEAST_SHARE_TO_CUT = 0.05f;
constexpr float LEAST_COVERED_SHARE = 0.1f;
/// An opaque part smaller than this share of the view would only cut a batch into more pieces.
constexpr float LEAST_COVER_SHARE = 0.01f;
/// Into how many rectangles a batch may be cut at most.
constexpr std::size_t MOST_CUTS = 32;

/// A backdrop over the whole window at least this opaque covers what lies beneath it.
constexpr float COVERING_ALPHA = 0.5f;

/// Draws the object and those below it, and notes the last backdrop that covers what came before.
void Paint(const SceneObject& object, Painter& painter, Rect clip, float alpha, const SceneObject*& cover) {
    const auto& parts = object.canvasParts();
    if (parts.group)
        alpha *= parts.group->alpha();
    if (parts.mask)
        clip = clip.Intersection(object.worldRect());
    if (alpha < INVISIBLE_ALPHA || clip.empty())
        return;

    if (parts.graphic && parts.graphic->alpha() * alpha >= INVISIBLE_ALPHA) {
        painter.SetState({object.localToWorld(), clip, alpha, parts.graphic});
        Log::CatchErrors(object.name(), [&] { parts.graphic->Draw(painter); });
        if (parts.graphic->alpha() * alpha >= COVERING_ALPHA && object.GetComponent<FillWindow>())
            cover = &object;
    }
    for (const auto& child : object.children()) {
        if (child->active())
            Paint(*child, painter, clip, alpha, cover);
    }
}

/// Marks what draws before the cover and does not hold it, and gives whether the walk has come to the cover. Objects
/// that draw nothing themselves, such as those of managers and screens, are left alone.
bool MarkCovered(SceneObject& object, const SceneObject& cover, std::vector<Ref<SceneObject>>& covered) {
    if (&object == &cover)
        return true;
    if (!object.active())
        return false;
    for (const auto& child : object.children()) {
        if (MarkCovered(*child, cover, covered))
            return true;
    }
    if (object.canvasParts().graphic) {
        object.canvasParts().covered = true;
        covered.emplace_back(object);
    }
    return false;
}

/// Whether the item fills the rectangle of its bounds with a plain colour that hides all beneath: an untextured quad,
/// opaque at every corner, in a material that draws its colour as it is.
bool IsOpaqueRectangle(const DrawList& list, const DrawList::Item& item) {
    const DrawList::Batch& batch = list.batches[item.batch];
    if (item.vertexCount != 4 || item.indexCount != 6 || MainTexture(batch) ||
        (batch.material &&
         (batch.material->shader() != "Default" || batch.material->blend() == Material::Blend::ADDITIVE)))
        return false;
    const auto vertices = std::span(list.mesh.vertices).subspan(item.firstVertex, 4);
    Rect rect = Rect::FromSize(vertices[0].position, {});
    for (const Vertex& vertex : vertices) {
        if (vertex.color.a != 255)
            return false;
        rect = rect.Including(vertex.position);
    }
    // Each corner once, and the two triangles meet along a diagonal, so that they fill it.
    std::array<int, 4> corners{};
    for (std::uint32_t i = 0; i < 4; ++i) {
        const Vec2 at = vertices[i].position;
        if ((at.x != rect.min.x && at.x != rect.max.x) || (at.y != rect.min.y && at.y != rect.max.y))
            return false;
        corners[i] = (at.x == rect.max.x ? 1 : 0) + (at.y == rect.max.y ? 2 : 0);
    }
    if ((1 << corners[0] | 1 << corners[1] | 1 << corners[2] | 1 << corners[3]) != 0b1111)
        return false;
    const auto indices = std::span(list.mesh.indices).subspan(item.firstIndex, 6);
    int shared = 0;
    int sharedCorners = 0;
    for (std::size_t a = 0; a < 3; ++a) {
        for (std::size_t b = 3; b < 6; ++b) {
            if (indices[a] == indices[b]) {
                ++shared;
                sharedCorners ^= corners[indices[a] - item.firstVertex];
            }
        }
    }
    // Opposite corners differ in both coordinates.
    return shared == 2 && sharedCorners == 3 && rect.width() > 0 && rect.height() > 0;
}

/// What the item paints over whatever lies beneath it.
Rect OpaquePart(const DrawList& list, const DrawList::Item& item) {
    return IsOpaqueRectangle(list, item) ? item.bounds : item.opaque;
}

float AreaOf(const Rect& rect) {
    return rect.empty() ? 0 : rect.width() * rect.height();
}

/// Appends the parts of the area that none of the covers takes in, as few rectangles as bands between their edges
/// give, or gives false, having appended nothing, once there would be more than `most`.
bool AddUncovered(const Rect& area, std::span<const Rect> covers, std::size_t most, std::vector<float>& edges,
                  std::vector<Rect>& out) {
    const std::size_t start = out.size();
    edges.clear();
    edges.insert(edges.end(), {area.min.y, area.max.y});
    for (const Rect& cover : covers) {
        edges.insert(edges.end(), {std::clamp(cover.min.y, area.min.y, area.max.y),
                                   std::clamp(cover.max.y, area.min.y, area.max.y)});
    }
    std::ranges::sort(edges);
    // The band's open stretches, which carry on the rectangles of the band below when they stay the same.
    std::size_t below = start;
    for (std::size_t edge = 0; edge + 1 < edges.size(); ++edge) {
        const float bottom = edges[edge];
        const float top = edges[edge + 1];
        if (top <= bottom)
            continue;
        const std::size_t band = out.size();
        float x = area.min.x;
        const auto open = [&](float until) {
            if (until > x)
                out.push_back({{x, bottom}, {until, top}});
        };
        // The covers that span the band, from left to right, close stretches of it.
        for (;;) {
            const Rect* next = nullptr;
            for (const Rect& cover : covers) {
                if (cover.min.y <= bottom && cover.max.y >= top && cover.max.x > x &&
                    (!next || cover.min.x < next->min.x))
                    next = &cover;
            }
            if (!next)
                break;
            open(next->min.x);
            x = std::max(x, next->max.x);
        }
        open(area.max.x);
        const bool same =
            out.size() - band == band - below &&
            std::equal(out.begin() + static_cast<std::ptrdiff_t>(band), out.end(),
                       out.begin() + static_cast<std::ptrdiff_t>(below), [](const Rect& a, const Rect& b) {
                           return a.min.x == b.min.x && a.max.x == b.max.x && a.min.y == b.max.y;
                       });
        if (same && band > below) {
            for (std::size_t i = 0; i < band - below; ++i)
                out[below + i].max.y = top;
            out.resize(band);
        } else {
            below = band;
        }
        if (out.size() - start > most) {
            out.resize(start);
            return false;
        }
    }
    return true;
}

bool Covers(const SceneObject& object, Vec2 point) {
    const Vec2 local = object.ToLocal(point);
    if (std::abs(object.localToWorld().determinant()) < 1e-6f ||
        !object.rect().Expanded(object.touchMargin()).Contains(local))
        return false;
    const auto* shape = object.GetComponent<HitShape>();
    return !shape || shape->Contains(local);
}

SceneObject* Hit(SceneObject& object, Vec2 point) {
    const auto& parts = object.canvasParts();
    if (!object.active() || (parts.group && !parts.group->blocksTouches()) ||
        (parts.mask && !object.worldRect().Contains(point)))
        return nullptr;
    const auto children = object.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (SceneObject* hit = Hit(**child, point))
            return hit;
    }
    return object.touchable() && Covers(object, point) ? &object : nullptr;
}

} // namespace

Canvas::Canvas(Scene& scene, Vec2 referenceSize)
    : m_scene(scene), m_referenceSize(referenceSize), m_pixelSize(referenceSize / 2.0f) {
    Fit();
}

void Canvas::SetPixelSize(Vec2i size) {
    size = glm::max(size, 1);
    if (std::exchange(m_pixelSize, size) != size)
        Fit();
}

Vec2 Canvas::PixelToWorld(Vec2 pixel) const {
    return {m_view.min.x + pixel.x / m_pixelsPerUnit, m_view.max.y - pixel.y / m_pixelsPerUnit};
}

Vec2 Canvas::WorldToPixel(Vec2 world) const {
    return Vec2(world.x - m_view.min.x, m_view.max.y - world.y) * m_pixelsPerUnit;
}

bool Canvas::UpdateDrawList() {
    m_scene.UpdateLayout();
    if (!m_scene.TakeChanged())
        return false;

    std::swap(m_drawList, m_previousDrawList);
    DrawList& list = m_drawList;
    const DrawList& previous = m_previousDrawList;
    list.view = m_view;
    list.pixelSize = m_pixelSize;
    list.mesh.Clear();
    list.items.clear();
    Painter painter(list);
    const SceneObject* cover = nullptr;
    m_scene.SetDrawing(true);
    Paint(m_scene.root(), painter, m_view, 1, cover);
    m_scene.SetDrawing(false);
    FindCovered(cover);
    LeaveOutHidden(list);
    CutBatches(list);

    const bool comparable = previous.serial != 0 && previous.view == list.view && previous.pixelSize == list.pixelSize;
    // Then every item counts as new.
    if (!comparable)
        m_previousDrawList.items.clear();
    DrawList::Damage damage = FindDamage(previous, list);
    if (!comparable || damage.Area() + list.sweptArea > MOST_OF_THE_VIEW * list.view.width() * list.view.height()) {
        damage.Clear();
        damage.Add(list.view);
        list.swept.clear();
        list.sweptArea = 0;
    }
    // A change may have been out of sight, such as an animation in a row that is scrolled away.
    const bool differs = !damage.empty() || !list.swept.empty();
    if (differs) {
        list.serial = ++lastSerial;
        list.basis = previous.serial;
        list.damage = damage;
    } else {
        list.serial = previous.serial;
        list.basis = previous.basis;
        list.damage = previous.damage;
    }
    m_previousDrawList.batches.clear();
    return differs;
}

SceneObject* Canvas::HitTest(Vec2 point) const {
    return Hit(m_scene.root(), point);
}

std::optional<Rect> Canvas::VisibleRect(const SceneObject& object) const {
    if (!object.activeInHierarchy())
        return std::nullopt;
    Rect rect = object.worldRect().Intersection(m_view);
    float alpha = 1;
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (above->canvasParts().group)
            alpha *= above->canvasParts().group->alpha();
        if (above->canvasParts().mask)
            rect = rect.Intersection(above->worldRect());
    }
    if (alpha < INVISIBLE_ALPHA || rect.width() < 0 || rect.height() < 0)
        return std::nullopt;
    return rect;
}

void Canvas::LeaveOutHidden(DrawList& list) {
    // The largest opaque rectangles drawn after the item at hand.
    constexpr std::size_t MAX_COVERS = 8;
    std::array<Rect, MAX_COVERS> covers{};
    std::size_t coverCount = 0;
    m_hidden.assign(list.items.size(), false);
    bool anyHidden = false;
    for (std::size_t i = list.items.size(); i-- > 0;) {
        const DrawList::Item& item = list.items[i];
        const auto within = [&](const Rect& cover) {
            return cover.Contains(item.bounds.min) && cover.Contains(item.bounds.max);
        };
        if (std::any_of(covers.begin(), covers.begin() + static_cast<std::ptrdiff_t>(coverCount), within)) {
            m_hidden[i] = anyHidden = true;
            continue;
        }
        const Rect opaque = OpaquePart(list, item);
        if (opaque.empty())
            continue;
        if (coverCount < MAX_COVERS) {
            covers[coverCount++] = opaque;
        } else {
            Rect& smallest = *std::min_element(covers.begin(), covers.end(),
                                               [&](const Rect& a, const Rect& b) { return AreaOf(a) < AreaOf(b); });
            if (AreaOf(opaque) > AreaOf(smallest))
                smallest = opaque;
        }
    }
    if (!anyHidden)
        return;
    // The indices of what is left close up; the vertices stay where they are.
    auto& indices = list.mesh.indices;
    std::uint32_t written = 0;
    std::size_t kept = 0;
    for (DrawList::Batch& batch : list.batches)
        batch.indexCount = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (m_hidden[i])
            continue;
        DrawList::Item item = list.items[i];
        DrawList::Batch& batch = list.batches[item.batch];
        if (batch.indexCount == 0)
            batch.firstIndex = written;
        if (item.firstIndex != written)
            std::copy_n(indices.begin() + item.firstIndex, item.indexCount, indices.begin() + written);
        item.firstIndex = written;
        written += item.indexCount;
        batch.indexCount += item.indexCount;
        list.items[kept++] = item;
    }
    indices.resize(written);
    list.items.resize(kept);
}

void Canvas::CutBatches(DrawList& list) {
    list.cuts.clear();
    m_covers.clear();
    // Each opaque part loses a pixel all round, so that what it paints there is beyond doubt even once the cuts are
    // rounded to whole pixels.
    const float pixel = 1 / m_pixelsPerUnit;
    const float view = AreaOf(list.view);
    std::size_t end = list.items.size();
    for (std::size_t index = list.batches.size(); index-- > 0;) {
        DrawList::Batch& batch = list.batches[index];
        batch.firstCut = 0;
        batch.cutCount = 0;
        std::size_t first = end;
        while (first > 0 && list.items[first - 1].batch == index)
            --first;
        // With a margin for what the cuts lose as they are rounded to whole pixels.
        const Rect area = batch.bounds.Intersection(batch.clip).Intersection(list.view).Expanded(pixel);
        if (batch.indexCount > 0 && AreaOf(area) >= LEAST_SHARE_TO_CUT * view) {
            m_overlapping.clear();
            float covered = 0;
            for (const Rect& cover : m_covers) {
                if (const Rect part = cover.Intersection(area); !part.empty()) {
                    m_overlapping.push_back(part);
                    covered += AreaOf(part);
                }
            }
            const auto firstCut = static_cast<std::uint32_t>(list.cuts.size());
            if (covered >= LEAST_COVERED_SHARE * AreaOf(area) &&
                AddUncovered(area, m_overlapping, MOST_CUTS, m_edges, list.cuts)) {
                // Covered whole, though by no one part: an empty cut draws nothing.
                if (list.cuts.size() == firstCut)
                    list.cuts.emplace_back();
                batch.firstCut = firstCut;
                batch.cutCount = static_cast<std::uint32_t>(list.cuts.size()) - firstCut;
            }
        }
        for (std::size_t i = first; i < end; ++i) {
            const Rect opaque = OpaquePart(list, list.items[i]).Expanded(-pixel);
            if (!opaque.empty() && AreaOf(opaque) >= LEAST_COVER_SHARE * view)
                m_covers.push_back(opaque);
        }
        end = first;
    }
}

void Canvas::FindCovered(const SceneObject* cover) {
    for (const auto& object : m_covered) {
        if (object)
            object->canvasParts().covered = false;
    }
    m_covered.clear();
    if (cover)
        MarkCovered(m_scene.root(), *cover, m_covered);
    m_scene.SetCovering(!m_covered.empty());
}

void Canvas::Fit() {
    const Vec2 pixels(m_pixelSize);
    m_pixelsPerUnit = std::min(pixels.x / m_referenceSize.x, pixels.y / m_referenceSize.y);
    const Vec2 viewSize = glm::max(pixels / m_pixelsPerUnit, m_referenceSize);
    m_size = {m_referenceSize.x, viewSize.y};
    m_view = Rect::FromCenter(m_size / 2.0f, viewSize);
    m_scene.root().SetSize(m_size);
    m_scene.MarkChanged();
    OnResized.Raise();
}

} // namespace engine
