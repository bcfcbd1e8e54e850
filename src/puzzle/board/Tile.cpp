/*
 * Creates hexagonal tiles from a prefab, picks their sprites by type and passes pointer events on
 * to the callbacks given at creation. `Init` binds the image, so it comes before anything that
 * touches sprite or alpha.
 */
#include "puzzle/board/Tile.h"

#include "engine/Runtime.h"
#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "engine/templates/Instantiate.h"
#include "puzzle/grid/HexGrid.h"

#include <array>

namespace puzzle {

using namespace engine;

namespace {

constexpr std::string_view PREFAB_PATH = "Prefabs/Game/Tile";
// Indexed by `Tile::Type`, so the order and number of entries must match the enumerators.
constexpr std::array<std::string_view, 6> SPRITE_NAMES{"TileBackground", "TileBackground", "TileBackground",
                                                       "TileBackground", "TileFootprint",  "TileSlot"};
/// Keeps rounding from opening a gap between two cells.
constexpr float HIT_TOLERANCE = 0.01f;

} // namespace

Tile& Tile::Create(SceneObject& parent, Type type, Callbacks callbacks) {
    auto& tile = Instantiate<Tile>(PREFAB_PATH, parent);
    tile.Init(type, std::move(callbacks));
    return tile;
}

void Tile::Init(Type type, Callbacks callbacks) {
    Bind(m_image);
    SetType(type);
    // Read before the callbacks are moved away in the next statement.
    object().SetTouchable(callbacks.pointerDown || callbacks.pointerUp || callbacks.drag || callbacks.click);
    m_callbacks = std::move(callbacks);
}

void Tile::SetType(Type type) {
    m_type = type;
    m_image->SetSprite(SPRITE_NAMES[static_cast<std::size_t>(type)]);
}

float Tile::alpha() const {
    return m_image->alpha();
}

void Tile::SetAlpha(float alpha) {
    m_image->SetAlpha(alpha);
}

void Tile::Forward(const std::function<void(Tile&)>& callback, const PointerEvent& event) {
    if (callback && event.button == PointerButton::PRIMARY)
        callback(*this);
}

// A press by a second finger is dropped, while `OnPointerUp` has no such check, so a release still
// arrives when several fingers are down.
void Tile::OnPointerDown(const PointerEvent& event) {
    if (runtime().input().touchCount() <= 1)
        Forward(m_callbacks.pointerDown, event);
}

void Tile::OnPointerUp(const PointerEvent& event) {
    Forward(m_callbacks.pointerUp, event);
}

void Tile::OnPointerClick(const PointerEvent& event) {
    // Drags begin with the first movement, so the event's own flag would take a shaky click for one.
    if (glm::distance(event.position, event.pressPosition) < runtime().input().router().dragThreshold())
        Forward(m_callbacks.click, event);
}

void Tile::OnDrag(const PointerEvent& event) {
    Forward(m_callbacks.drag, event);
}

// Measures the point in halves of the cell's size and tests the slanted sides. A point at half the
// width on the top edge gives 0.5 + 1 / 2 = 1 and is inside; shares of 0.8 and 0.6 give 1.1 and
// are outside.
bool Tile::Contains(Vec2 localPoint) const {
    const Vec2 share = glm::abs(localPoint) / (HexGrid::CELL_SIZE / 2.0f);
    return share.x + share.y / 2 <= 1 + HIT_TOLERANCE;
}

} // namespace puzzle
