#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Layout.h"
#include "engine/controls/ScrollView.h"
#include "meta/map/WorldSelectionScreenElement.h"
#include "meta/sale/WorldPackSaleElement.h"

namespace meta {

/// The map's scrolling column: a tile for each world and the sale's banner. One tile has the focus, which is where
/// the list opens and what it lights up.
class WorldList : public engine::Component {
public:
    using Tile = WorldSelectionScreenElement;

    static constexpr float SCROLL_ANIMATION_DURATION = 0.75f;
    static constexpr float ELEMENT_SCROLL_OFFSET = -250;

    void Init(const Tile::ClickCallback& onWorldClicked, std::function<void()> onSaleClicked);
    void RefreshTiles();
    /// Shows the banner, below the focused tile, if a sale is on.
    void RefreshSale();
    Tile* FindElement(foundation::GameMode mode, std::string_view worldID) const;

    /// Null while there is none.
    Tile* focused() const { return m_focusedWorld.get(); }
    /// Leaves the lights as they are.
    void Focus(Tile* tile) { m_focusedWorld = tile; }
    /// Focuses the world last played if it is still open and `force` is off, or else the first open one.
    void UpdateFocusedWorld(bool force = false);
    /// Switches the focused tile's shine and glow on or off, and every other tile's off.
    void Highlight(bool on = true);
    /// Saves the focused world as the one last played.
    void RememberFocus() const;

    /// Without a focus, the list stays where it was left.
    void JumpToFocus();
    /// Notes the two ends of a glide to the focused tile, which `Scroll` then poses.
    void PlanScroll();
    void Scroll(float time);
    /// Whether the player can scroll and tap the list.
    void SetTouchable(bool touchable);
    /// Keeps the tiles where they are, so that one can be lifted out without the others closing the gap.
    void SetFrozen(bool frozen) { m_elementLayout->SetEnabled(!frozen); }

private:
    float focusPosition() const;

    std::vector<engine::Ref<Tile>> m_elements;
    engine::Ref<Tile> m_focusedWorld;
    engine::Ref<WorldPackSaleElement> m_worldPackSale;
    engine::Ref<engine::ScrollView> m_scrollRect;
    engine::Ref<engine::CanvasGroup> m_group;
    engine::Ref<engine::Layout> m_elementLayout;
    float m_scrollAnimationStart = 1;
    float m_scrollAnimationEnd = 1;
};

} // namespace meta
