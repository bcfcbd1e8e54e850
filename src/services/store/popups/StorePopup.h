#pragma once

#include "services/store/popups/StorePopupElement.h"
#include "ui/menus/Popup.h"
#include "ui/tweens/Tweener.h"
#include "ui/widgets/CurrencyCounter.h"

#include <vector>

namespace services {

/// The shop, whose rows come from its template. It never closes cancelled, and gives "product" when the player became
/// a member.
class StorePopup : public ui::Popup {
public:
    void Refresh();

private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(std::string_view name) override;

    /// The list once the products are known, and the connecting overlay until then.
    void ShowContent();
    void OnElementClicked(StorePopupElement::Type type, const platform::Product* product);
    void Buy(const platform::Product& product);
    void WatchVideo();
    void OfferMembership();
    static void OpenOfferWall();
    ClosedCallback AnimateCoinsAfterwards();

    std::vector<engine::Ref<StorePopupElement>> m_elements;
    engine::Ref<ui::CurrencyCounter> m_coinCounter;
    engine::Ref<engine::SceneObject> m_scrollView;
    engine::Ref<engine::SceneObject> m_connectingOverlay;
    engine::Ref<ui::Tweener> m_connectingOverlayTweener;
    engine::Ref<engine::SceneObject> m_topItemsContainer;
};

} // namespace services
