#pragma once

#include "engine/text/Text.h"
#include "ui/menus/Popup.h"

namespace ui {

/// Tells the player how many coins were just given, and why. It pays nothing itself.
/// Parameters: "coins" and "context".
class CoinsAwardedPopup : public Popup {
public:
    enum class Context { LOCAL_NOTIFICATION, REWARDED_VIDEO, OFFER_WALL, VIP_BONUS };

    /// Shows the popup "coinsAwarded".
    static void Open(int coins, Context context, ClosedCallback callback = {});

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(std::string_view) override { Close(false); }

    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Text> m_captionText;
};

} // namespace ui
