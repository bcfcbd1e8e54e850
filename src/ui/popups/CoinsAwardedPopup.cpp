/*
 * Announces awarded coins in a popup that `Open` requests by name. The amount and context travel
 * as parameters, from which `OnShow` builds the localized texts.
 */
#include "ui/popups/CoinsAwardedPopup.h"

#include "foundation/audio/SoundEffectManager.h"
#include "foundation/strings/StringManager.h"
#include "ui/menus/PopupManager.h"

#include <array>

namespace ui {

using namespace engine;
using namespace foundation;

namespace {

/// By context.
constexpr std::array TITLE_STRING_ID{"coins-awarded-popup-title", "coins-awarded-popup-title",
                                     "coins-awarded-popup-title-offer", "coins-awarded-popup-title-vip"};

} // namespace

void CoinsAwardedPopup::Open(int coins, Context context, ClosedCallback callback) {
    PopupManager::instance().Show("coinsAwarded", std::move(callback), {{"coins", coins}, {"context", context}});
}

void CoinsAwardedPopup::OnInit() {
    Bind(m_titleText, "TitleText");
    Bind(m_captionText, "CaptionText");
}

void CoinsAwardedPopup::OnShow(const Params&) {
    // Read from `openerParams`, because the argument is empty when the popup is returned to.
    // Without a context, the local notification's title is used.
    const auto context = openerParams().Get("context", Context::LOCAL_NOTIFICATION);
    // The enum value is the index, so the table must keep the enum's order: `VIP_BONUS` is 3 and
    // takes the fourth title. `at` throws beyond the end.
    m_titleText->SetText(Localize(TITLE_STRING_ID.at(static_cast<std::size_t>(context))));
    m_captionText->SetText(Localize("coins-awarded-popup-text", openerParams().Get<int>("coins")));
    PlaySound("hintAwarded");
}

void CoinsAwardedPopup::OnUpdate() {
    if (!MapEscape(Stroke::RELEASE, "ButtonConfirm"))
        MapKey(Key::RETURN, Stroke::PRESS, "ButtonConfirm");
}

} // namespace ui
