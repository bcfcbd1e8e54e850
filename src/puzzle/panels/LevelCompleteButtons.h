#pragma once

#include "engine/scene/Component.h"

namespace puzzle {

class Board;

/// The two extras of the level-complete panel's "ButtonNext": sharing the picture, from a button that sits on the
/// solved board, and buying ad removal.
class LevelCompleteButtons : public engine::Component {
public:
    static constexpr float SHARE_BUTTON_SCALE_FACTOR = 0.778f;
    /// However small a large board makes the share button, it stays a button a finger can hit.
    static constexpr float SMALLEST_SHARE_BUTTON = 100;

    void Init(const Board& board);
    /// On the last cell of the board's last occupied column, at the board's scale: the board may still be moving.
    void PlaceShareButton();
    void Share() const;
    void PurchaseAdRemoval();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void RefreshRemoveAdsButton();

    engine::Ref<engine::SceneObject> m_buttonShare;
    engine::Ref<engine::SceneObject> m_buttonRemoveAds;
    engine::Ref<const Board> m_board;
};

} // namespace puzzle
