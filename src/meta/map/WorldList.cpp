/*
 * Builds a tile for each known world in WorldOrder, tracks which one is focused, and scrolls to
 * it. The focus is shared state: the highlight, the sale banner's place, the scroll target and the
 * saved last-played world all follow it. So UpdateFocusedWorld should run before the methods that
 * read it, and Init before everything.
 */
#include "meta/map/WorldList.h"

#include "foundation/profile/Profile.h"
#include "puzzle/records/WorldOrder.h"
#include "puzzle/worlds/LevelManager.h"
#include "ui/widgets/ScrollViewHelper.h"

#include <algorithm>

namespace meta {

using namespace engine;
using namespace foundation;
using namespace puzzle;
using namespace ui;

void WorldList::Init(const Tile::ClickCallback& onWorldClicked, std::function<void()> onSaleClicked) {
    Bind(m_scrollRect);
    Bind(m_group);
    Bind(m_elementLayout, "ElementContainer");

    SceneObject& container = m_elementLayout->object();
    m_worldPackSale = WorldPackSaleElement::Create(container, std::move(onSaleClicked));
    // A world that the level manager lacks gets no tile, so rows count the tiles made and not the
    // entries of ORDER.
    for (const auto& [mode, id] : WorldOrder::ORDER) {
        if (const WorldProperties* world = LevelManager::instance().GetWorld(mode, id))
            m_elements.emplace_back(Tile::Create(container, mode, *world, onWorldClicked));
        else
            Log::Warning("[WorldList] There is no {} world '{}'", ModeName(mode), id);
    }
}

void WorldList::RefreshTiles() {
    for (const auto& tile : m_elements)
        tile->Refresh();
}

void WorldList::RefreshSale() {
    m_worldPackSale->Refresh();
    SceneObject& banner = m_worldPackSale->object();
    if (!m_focusedWorld || !banner.active())
        return;
    // The banner shares the container with the tiles. With the focus in row 2, tiles 0 to 2 come
    // before it and it takes index 3, directly after the focused tile.
    const auto row = std::ranges::find(m_elements, m_focusedWorld) - m_elements.begin();
    banner.SetSiblingIndex(static_cast<int>(row) + 1);
}

WorldList::Tile* WorldList::FindElement(GameMode mode, std::string_view worldID) const {
    const auto found = std::ranges::find_if(
        m_elements, [&](const Ref<Tile>& tile) { return tile->mode() == mode && tile->world().id == worldID; });
    return found == m_elements.end() ? nullptr : found->get();
}

// Prefers the last played world while it is still open; `force` skips that and takes the first
// open one in list order. A completed world does not count as open. If no tile is open, the focus
// stays as it was.
void WorldList::UpdateFocusedWorld(bool force) {
    constexpr auto OPEN = ProfileProgress::Status::UNLOCKED;
    const auto& lastPlayed = Profile::instance().player().lastPlayed;
    // If the last played world is open but has no tile, the focus also stays, and no other world
    // is searched for.
    if (!force && Profile::instance().progress().GetWorld(lastPlayed.mode, lastPlayed.world).status == OPEN) {
        if (Tile* tile = FindElement(lastPlayed.mode, lastPlayed.world))
            Focus(tile);
        return;
    }
    const auto open =
        std::ranges::find_if(m_elements, [](const Ref<Tile>& tile) { return tile->progress().status == OPEN; });
    if (open != m_elements.end())
        m_focusedWorld = *open;
}

void WorldList::Highlight(bool on) {
    // Every tile is written, not just the focused one, so the light goes out on a tile that has
    // lost the focus.
    for (const auto& tile : m_elements) {
        const bool lit = on && tile == m_focusedWorld;
        tile->SetShine(lit);
        tile->SetGlow(lit);
    }
}

void WorldList::RememberFocus() const {
    if (!m_focusedWorld)
        return;
    // This is the record that UpdateFocusedWorld reads back, so the choice lasts for as long as
    // the world is open.
    auto& lastPlayed = Profile::instance().player().lastPlayed;
    lastPlayed.mode = m_focusedWorld->mode();
    lastPlayed.world = m_focusedWorld->world().id;
    Profile::instance().Save();
}

float WorldList::focusPosition() const {
    // Without a focus the current position is the answer, so a jump or a planned scroll goes
    // nowhere.
    if (!m_focusedWorld)
        return m_scrollRect->verticalPosition();
    return ScrollViewHelper::GetChildScrollPosition(*m_scrollRect, m_focusedWorld->object(),
                                                    ScrollViewHelper::ChildAlignment::TOP, ELEMENT_SCROLL_OFFSET);
}

void WorldList::JumpToFocus() {
    m_scrollRect->SetVerticalPosition(focusPosition());
}

// Fixes both ends of the animation and so has to precede Scroll, which does not look at the focus
// again.
void WorldList::PlanScroll() {
    m_scrollAnimationStart = m_scrollRect->verticalPosition();
    m_scrollAnimationEnd = focusPosition();
}

// Takes the time since the start of the scroll, not the frame's. From 1 to 0.4, half the duration
// gives 0.7.
void WorldList::Scroll(float time) {
    m_scrollRect->SetVerticalPosition(Easing::Apply(m_scrollAnimationStart, m_scrollAnimationEnd, time,
                                                    SCROLL_ANIMATION_DURATION, EasingType::IN_OUT_QUADRATIC));
}

void WorldList::SetTouchable(bool touchable) {
    m_group->SetBlocksTouches(touchable);
    // Blocking touches does not end a fling already under way, so the list is stopped as well.
    if (!touchable)
        m_scrollRect->StopMovement();
}

} // namespace meta
