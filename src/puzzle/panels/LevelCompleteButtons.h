#pragma once

#include "engine/scene/Component.h"

namespace puzzle {

class Board;

/// The two extras beside the level-complete panel's "ButtonNext": sharing the picture and buying ad removal.
class LevelCompleteButtons : public engine::Component {
public:
    void Init(Board& board);
    void Share() const;
    void PurchaseAdRemoval();

private:
    void OnEnabled() override;
    void LateUpdate(const engine::FrameTime&) override { PlaceShareButton(); }
    /// On the last cell of the board's last column.
    void PlaceShareButton();
    void RefreshRemoveAdsButton();

    engine::Ref<Board> m_board;
    engine::Ref<engine::SceneObject> m_buttonShare;
    engine::Ref<engine::SceneObject> m_buttonRemoveAds;
    engine::Vec2i m_shareCell;
};

} // namespace puzzle
