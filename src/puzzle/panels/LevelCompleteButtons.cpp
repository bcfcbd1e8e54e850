/*
 * Handles the share and ad-removal buttons that appear once a level is solved. Enabling the
 * component decides which buttons are visible and starts listening for store purchases, which
 * refresh the offer and the placement. The share button is placed from the board given to Init and
 * the current level's layout, so its owner can call the placement repeatedly while the board
 * moves.
 */
#include "puzzle/panels/LevelCompleteButtons.h"

#include "engine/text/Text.h"
#include "foundation/config/Config.h"
#include "foundation/online/AssetBundleManager.h"
#include "foundation/profile/Profile.h"
#include "puzzle/board/Board.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/ImageSharingHelper.h"
#include "services/ads/AdvertisingManager.h"
#include "services/analytics/Reports.h"
#include "services/store/StoreManager.h"
#include "ui/menus/PopupManager.h"

#include <algorithm>

namespace puzzle {

using namespace engine;
using namespace foundation;
using namespace services;

namespace {

constexpr std::string_view REMOVE_ADS_PRODUCT_ID = "removeAds";

/// Only a player who has come far enough to see ads is offered their removal.
bool ShouldOfferAdRemoval() {
    Config& config = Config::instance();
    // The lower of the two thresholds counts: with interstitials from 20 and banners from 10, a
    // player with 10 stars qualifies, provided ads are enabled and the product can be bought.
    const int firstAd = std::min(config.GetAmount("ads.interstitials.minimumLevel", 0),
                                 config.GetAmount("ads.banners.minimumLevel", 0));
    return AdvertisingManager::instance().adsEnabled() && Profile::instance().player().stars() >= firstAd &&
           StoreManager::instance().CanPurchase(REMOVE_ADS_PRODUCT_ID);
}

/// Column by column and within a column row by row, the last cell that is not empty; (0, 0) when all are.
Vec2i LastOccupiedCell(const BoardProperties& board) {
    Vec2i last{0, 0};
    for (int x = 0; x < board.width(); ++x) {
        for (int y = 0; y < board.height(); ++y) {
            // Each hit replaces the previous one, so a later column beats a higher row: of the
            // occupied cells (0, 5) and (2, 1), the result is (2, 1).
            if (board.GetCell({x, y}) != BoardProperties::EMPTY_CELL)
                last = {x, y};
        }
    }
    return last;
}

} // namespace

void LevelCompleteButtons::Init(const Board& board) {
    m_board = board;
}

void LevelCompleteButtons::PlaceShareButton() {
    const LevelManager& levels = LevelManager::instance();
    // Without a board or a level the button keeps its position and scale.
    if (!m_board || !levels.hasLevel())
        return;
    m_buttonShare->SetWorldPosition(m_board->GetCellPosition(LastOccupiedCell(levels.level()->board)));
    // The width is taken as at least 1 to avoid dividing by zero. A button 200 wide gets a minimum
    // scale of 0.5, which wins over a board scale of 0.5, since that gives only 0.389.
    const float smallest = SMALLEST_SHARE_BUTTON / std::max(m_buttonShare->size().x, 1.0f);
    m_buttonShare->SetScale(std::max(m_board->scale() * SHARE_BUTTON_SCALE_FACTOR, smallest));
}

void LevelCompleteButtons::OnCreated() {
    Bind(m_buttonShare, "ButtonShare");
    Bind(m_buttonRemoveAds, "ButtonRemoveAds");
}

void LevelCompleteButtons::OnEnabled() {
    m_buttonShare->SetActive(LevelManager::instance().mode() != GameMode::WEEKLY);
    RefreshRemoveAdsButton();
    // The store can be opened over the panel, and it sells ad removal too.
    ListenWhileEnabled(StoreManager::events().OnPurchaseComplete, [this](bool, const platform::Product&) {
        RefreshRemoveAdsButton();
        PlaceShareButton();
    });
}

void LevelCompleteButtons::RefreshRemoveAdsButton() {
    m_buttonRemoveAds->SetActive(ShouldOfferAdRemoval());
    auto& price = m_buttonRemoveAds->Get<Text>("RemoveAdsPrice");
    price.SetText(
        StoreManager::GetFormattedPriceString(StoreManager::instance().FindProduct(REMOVE_ADS_PRODUCT_ID), &price));
}

void LevelCompleteButtons::Share() const {
    ReportButton("game", "ButtonShare");
    // If the picture cannot be loaded, nothing is shared, though the press has been reported.
    if (const auto picture = AssetBundleManager::instance().LoadImage(LevelManager::instance().level()->image.path))
        ImageSharingHelper::Share(*picture);
}

void LevelCompleteButtons::PurchaseAdRemoval() {
    ReportButton("game", "ButtonRemoveAds");
    StoreManager::instance().PurchaseBehindOverlay(REMOVE_ADS_PRODUCT_ID, [this](bool success) {
        // A reported success is not enough: the feedback popup appears only when ads are really
        // off.
        if (!success || AdvertisingManager::instance().adsEnabled())
            return;
        PlaceShareButton();
        ui::PopupManager::instance().Show("purchaseFeedback");
    });
}

} // namespace puzzle
