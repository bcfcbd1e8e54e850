/*
 * Runs the purchase of a world pack through two popups. OfferWorldPack opens the confirmation,
 * whose closing callback checks the coins, asks WorldPackSaleManager to purchase and passes the
 * worlds it returns to the feedback popup. The popups themselves spend nothing; the price,
 * discount and worlds of the offer are read from the manager.
 */
#include "meta/sale/WorldPackPopups.h"

#include "foundation/audio/SoundEffectManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/strings/StringManager.h"
#include "meta/Markup.h"
#include "ui/menus/PopupManager.h"

namespace meta {

using namespace foundation;
using namespace ui;

namespace {

bool CanAffordPack() {
    return Profile::instance().player().coins() >= WorldPackSaleManager::instance().discountedPrice();
}

void OnWorldPackSaleConfirmationPopupClosed(bool canceled, const Params&) {
    if (canceled)
        return;
    // The coins are checked again here, because closing the popup and buying are separate steps.
    // If the purchase returns nothing, no popup follows.
    if (!CanAffordPack())
        PopupManager::instance().Show("store");
    else if (const auto worlds = WorldPackSaleManager::instance().Purchase())
        PopupManager::instance().Show("worldPackSaleFeedback", Params{{"worlds", *worlds}});
}

} // namespace

void OfferWorldPack() {
    PopupManager::instance().Show("worldPackSaleConfirmation", OnWorldPackSaleConfirmationPopupClosed);
}

void WorldPackSaleConfirmationPopup::OnInit() {
    Bind(m_body, "Body");
    Bind(m_priceText, "PriceText");
    Bind(m_coinCounter, "CoinContainer");
    Bind(m_icons, "WorldIcons");
}

void WorldPackSaleConfirmationPopup::OnShow(const Params&) {
    const WorldPackSaleManager& sale = WorldPackSaleManager::instance();
    // With no worlds to show the icons stay unfilled, and OnUpdate closes the popup because onSale
    // is then false.
    if (sale.worlds())
        m_icons->Show(*sale.worlds());
    m_body->SetText(Localize("world-pack-confirmation-popup-text", Stressed(fmt::format("{}%", sale.discount()))));
    m_priceText->SetText(CoinsText(sale.discountedPrice()));
    m_coinCounter->Refresh();
}

void WorldPackSaleConfirmationPopup::OnUpdate() {
    if (m_icons->onSale())
        MapEscape(Stroke::RELEASE, "ButtonCancel");
    else
        Close();
}

void WorldPackSaleConfirmationPopup::OnButtonClicked(std::string_view name) {
    // Too few coins lead to the store without closing this popup, so the wish to buy is not yet
    // confirmed.
    if (name == "ButtonPurchase" && CanAffordPack())
        Close(false);
    else if (name == "ButtonPurchase" || name == "ButtonBuyCoins")
        PopupManager::instance().Show("store");
    else
        Close();
}

void WorldPackSaleFeedbackPopup::OnInit() {
    Bind(m_body, "Body");
    Bind(m_icons, "WorldIcons");
}

void WorldPackSaleFeedbackPopup::OnShow(const Params& params) {
    if (params.Contains("worlds"))
        m_icons->Show(params.Get<WorldPackSaleManager::Pack>("worlds"));
    m_body->SetText(Localize("world-pack-feedback-popup-text", STRESS_BEGIN, STRESS_END));
    PlaySound("gachaAwarded");
}

} // namespace meta
