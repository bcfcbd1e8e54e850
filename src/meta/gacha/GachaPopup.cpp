/*
 * Lets the player pick gift boxes and pays their prizes. OnShow fetches the pack and creates the
 * boxes; a click opens one, and the first click also deals out the prizes. A prize is paid when
 * its box reports back or when the player skips. While unopened boxes remain, a rewarded video
 * earns another pick; after the last one the popup waits to be confirmed. SetState sets up the
 * view of a state, and OnUpdate runs its fades and timing.
 */
#include "meta/gacha/GachaPopup.h"

#include "engine/Runtime.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/utils/Picks.h"
#include "meta/gacha/GachaManager.h"
#include "puzzle/level/LevelAnalytics.h"
#include "services/ads/AdvertisingManager.h"
#include "services/ads/RewardedVideo.h"

namespace meta {

using namespace engine;
using namespace foundation;

namespace {

constexpr float OPENED_DELAY = 0.25f;
constexpr float FADE_DURATION = 0.15f;
constexpr float COUNTER_DELAY = 0.15f;
constexpr Color32 BUTTON_GET_MORE_COLOR_ENABLED = WHITE;
constexpr Color32 BUTTON_GET_MORE_COLOR_DISABLED{118, 118, 118, 255};

} // namespace

void GachaPopup::OnInit() {
    Bind(m_giftContainer, "GiftContainer");
    Bind(m_textContainer, "TextContainer");
    Bind(m_getMoreButtonsContainer, "GetMoreButtonsContainer");
    Bind(m_getMoreButton, "ButtonGetMoreConfirm");
    Bind(m_getMoreText, "ButtonGetMoreConfirmText");
    Bind(m_getMoreIcon, "ButtonGetMoreConfirmIcon");
    Bind(m_confirmButtonContainer, "ConfirmButtonContainer");
    Bind(m_skipButton, "ButtonSkip");
    Bind(m_coinCounter, "CoinContainer");
    // No boxes exist yet, which is why SetState tests each one.
    SetState(State::INITIAL);
}

void GachaPopup::OnShow(const ui::Params& params) {
    m_coinCounter->Refresh();
    // Shown again with its pack, the popup keeps its boxes and goes on where it was.
    if (m_gachaPack)
        return;

    m_gachaPackID = params.Get<std::string>("gachaPackID");
    m_gachaPack = GachaManager::instance().GetPack(m_gachaPackID);
    // Deal gives each box a different prize, so a pack needs at least one per box.
    if (!m_gachaPack || m_gachaPack->items.size() < m_gifts.size()) {
        Log::Warning("[GachaPopup] There is no pack '{}' of at least {} prizes", m_gachaPackID, m_gifts.size());
        Close();
        return;
    }
    // Called when a box has fully burst, not when it is skipped; FinishOpening covers that case.
    const auto onOpened = [this](GachaGiftElement&) {
        Award();
        SetState(State::SELECTED_OPEN_ANIMATION_DELAY);
    };
    for (int index = 0; auto& gift : m_gifts) {
        gift = GachaGiftElement::Create(*m_giftContainer, *m_gachaPack, index++,
                                        std::bind_front(&GachaPopup::OnGiftClicked, this), onOpened);
    }
}

void GachaPopup::SetState(State state) {
    m_state.Enter(state);
    // The fades share this velocity, so a new one must not start with the speed of the last.
    m_alphaAnimationVelocity = 0;
    const bool picking = state == State::WAITING_FOR_INPUT_GIFT_SELECTION;
    // While a box opens, the alpha is left alone for OnUpdate to fade from where it stands.
    if (!opening())
        m_textContainer->SetAlpha(picking || state == State::INITIAL ? 1 : 0);
    m_skipButton->SetActive(opening());
    m_getMoreButtonsContainer->SetAlpha(0);
    m_getMoreButtonsContainer->object().SetActive(state == State::WAITING_FOR_INPUT_GET_MORE);
    m_confirmButtonContainer->SetAlpha(0);
    m_confirmButtonContainer->object().SetActive(state == State::DONE);
    for (const auto& gift : m_gifts) {
        if (gift)
            gift->SetInteractable(picking);
    }
}

void GachaPopup::OnUpdate() {
    // During the pick Escape is not even taken. Otherwise it confirms in DONE and cuts an opening
    // short; in the remaining states Skip does nothing.
    if (m_state != State::WAITING_FOR_INPUT_GIFT_SELECTION && TakeKey(Key::ESCAPE, Stroke::PRESS))
        return m_state == State::DONE ? OnClick("ButtonConfirm") : Skip();

    m_state.Advance(runtime().time().unscaledDelta);
    switch (m_state) {
    // Entering the next state tells the boxes made since OnInit that they can be picked.
    case State::INITIAL: SetState(State::WAITING_FOR_INPUT_GIFT_SELECTION); break;
    case State::WAITING_FOR_INPUT_GIFT_SELECTION: break;
    case State::SELECTED_OPEN_ANIMATION: Fade(*m_textContainer, 0); break;
    case State::SELECTED_OPEN_ANIMATION_DELAY:
        if (m_state.Reached(OPENED_DELAY))
            FinishOpening();
        break;
    case State::WAITING_FOR_INPUT_GET_MORE:
        Fade(*m_getMoreButtonsContainer, 1);
        UpdateGetMoreButton();
        break;
    case State::DONE: Fade(*m_confirmButtonContainer, 1); break;
    }
}

void GachaPopup::Fade(CanvasGroup& group, float alpha) {
    group.SetAlpha(
        SmoothDamp(group.alpha(), alpha, m_alphaAnimationVelocity, FADE_DURATION, runtime().time().unscaledDelta));
}

void GachaPopup::UpdateGetMoreButton() {
    const bool available = services::AdvertisingManager::instance().CanShowRewardedVideo();
    const Color32 color = available ? BUTTON_GET_MORE_COLOR_ENABLED : BUTTON_GET_MORE_COLOR_DISABLED;
    m_getMoreButton->SetInteractable(available);
    m_getMoreText->SetColor(color);
    m_getMoreIcon->SetColor(color);
}

void GachaPopup::OnButtonClicked(std::string_view name) {
    const bool offering = m_state == State::WAITING_FOR_INPUT_GET_MORE;
    if (name == "ButtonGetMoreConfirm" && offering) {
        services::WatchRewardedVideo({.name = "extraGacha", .levelKeys = puzzle::LevelKeys()},
                                     Guarded([this] { SetState(State::WAITING_FOR_INPUT_GIFT_SELECTION); }));
    } else if ((name == "ButtonGetMoreCancel" && offering) || (name == "ButtonConfirm" && m_state == State::DONE)) {
        Close(false);
    } else if (name == "ButtonSkip") {
        Skip();
    }
}

void GachaPopup::Skip() {
    if (opening())
        FinishOpening();
}

void GachaPopup::OnGiftClicked(GachaGiftElement& gift) {
    // Dealt once: a box opened after a video holds what the first deal gave it. This must come
    // before gachaItem() is read.
    if (m_giftsOpened++ == 0)
        Deal(gift);
    m_selectedItem = gift.gachaItem();
    gift.object().SetAsLastSibling();
    gift.Open();
    PlaySound("buttonClick");
    SetState(State::SELECTED_OPEN_ANIMATION);
}

void GachaPopup::Deal(GachaGiftElement& picked) {
    picked.SetGachaItem(m_gachaPack->GetRandomItem(runtime().random()).value());
    std::vector<GachaItem> others = m_gachaPack->items;
    // The rank is also the index in `items`. Removing the picked prize keeps it from being dealt
    // twice.
    others.erase(others.begin() + picked.gachaItem().rank);
    // The weights count just for the first pick; the other boxes are dealt evenly. With 3 boxes
    // and 5 prizes, 4 are shuffled and 2 of them used.
    Utils::Shuffle(others, runtime().random());
    for (auto next = others.begin(); const auto& gift : m_gifts) {
        if (gift != &picked)
            gift->SetGachaItem(*next++);
    }
}

void GachaPopup::Award() {
    if (!m_selectedItem)
        return;
    // Emptied as it is paid, so when FinishOpening calls again after the box's own callback,
    // nothing more is paid.
    GachaManager::instance().Award(*std::exchange(m_selectedItem, std::nullopt), m_gachaPackID);
    m_coinCounter->Animate(COUNTER_DELAY);
    PlaySound("gachaAwarded");
}

void GachaPopup::FinishOpening() {
    // Pays for a skipped box, whose callback will not come.
    Award();
    SetState(m_giftsOpened == m_gifts.size() ? State::DONE : State::WAITING_FOR_INPUT_GET_MORE);
    // This changes just a box that is still opening; unopened ones and shown prizes stay as they
    // are.
    for (const auto& gift : m_gifts)
        gift->Skip();
}

} // namespace meta
