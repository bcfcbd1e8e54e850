/*
 * Fills the popup from the world record it is given and turns a press on the unlock button into a
 * coin purchase. The price is worked out once in OnShow, and that same number is both displayed
 * and spent. A purchase that goes through closes the popup with the world as its result, and one
 * that does not opens the store.
 */
#include "meta/map/WorldLockedPopup.h"

#include "foundation/audio/SoundEffectManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/strings/StringManager.h"
#include "meta/Markup.h"
#include "meta/map/WorldOffer.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/rewards/Coins.h"
#include "ui/menus/PopupManager.h"

namespace meta {

using namespace foundation;
using namespace puzzle;
using namespace ui;

namespace {

constexpr std::string_view STARS_VALUE_FORMAT = R"(<sprite name="StarSmall"><color=#{0}><size={1}%>{2}</size></color>)";
constexpr std::string_view STARS_VALUE_COLOR = "FFFFFFFF";
constexpr int STARS_VALUE_SIZE = 100;

} // namespace

void WorldLockedPopup::OnInit() {
    Bind(m_worldIcon, "WorldIcon");
    Bind(m_worldName, "WorldName");
    Bind(m_body, "Body");
    Bind(m_coinCounter, "CoinContainer");
    Bind(m_unlockNowButton, "ButtonUnlockNow");
    Bind(m_unlockPriceText, "UnlockPriceText");
}

void WorldLockedPopup::OnShow(const Params& params) {
    // The record of the last showing is the fallback when the parameter is absent.
    m_world = params.Get("world", m_world);
    m_coinCounter->Refresh();
    m_unlockNowButton->SetInteractable(m_world && CanUnlock(*m_world));
    if (!m_world)
        return;

    // With a threshold of 120 and 130 stars in hand this gives 0, not -10.
    const int missingStars = std::max(m_world->starThreshold - Profile::instance().player().stars(), 0);
    m_price = WorldPrice(m_world->price);
    ShowWorldIcon(*m_worldIcon, *m_world);
    m_worldName->SetText(Localize(m_world->name));
    const std::string stars = fmt::format(STARS_VALUE_FORMAT, STARS_VALUE_COLOR, STARS_VALUE_SIZE, missingStars);
    m_body->SetText(Localize("world-locked-popup-text", stars));
    m_unlockPriceText->SetText(CoinsText(m_price));
}

void WorldLockedPopup::OnButtonClicked(std::string_view name) {
    // Asked again at the press, because the world's status may have changed since OnShow set the
    // button.
    if (name == "ButtonUnlockNow" && m_world && CanUnlock(*m_world))
        Unlock();
    else if (name == "ButtonBuyCoins")
        PopupManager::instance().Show("store");
    else
        Close();
}

void WorldLockedPopup::Unlock() {
    const auto unlock = [this] { LevelManager::instance().UnlockWorld(GameMode::BASIC, m_world->id); };
    if (!services::SpendCoins(m_price, services::Goods::Item("worldUnlocked", m_world->id), unlock)) {
        PopupManager::instance().Show("store");
        return;
    }
    PlaySound("worldUnlocked");
    // The map screen passes this result on as the parameter of the popup that announces the
    // unlocking.
    Close(false, {{"world", m_world}});
}

} // namespace meta
