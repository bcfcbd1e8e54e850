/*
 * Declares a popup that runs as a state machine. Its callbacks and private steps share m_state,
 * and with it the chosen pack, the boxes, the count of boxes opened and the prize in hand. Outside
 * code can read the state through state() but not change it, since SetState is private.
 */
#pragma once

#include "engine/controls/Button.h"
#include "meta/gacha/GachaGiftElement.h"
#include "ui/menus/Popup.h"
#include "ui/widgets/CurrencyCounter.h"

namespace meta {

/// Lets the player open one of three gift boxes, and a further one for each video watched. An object serves one
/// showing. Parameter: "gachaPackID".
class GachaPopup : public ui::Popup {
public:
    enum class State {
        INITIAL,
        WAITING_FOR_INPUT_GIFT_SELECTION,
        SELECTED_OPEN_ANIMATION,
        SELECTED_OPEN_ANIMATION_DELAY,
        WAITING_FOR_INPUT_GET_MORE,
        DONE,
    };

    State state() const { return m_state; }

private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(std::string_view name) override;

    void SetState(State state);
    // Treats the animation and the delay after it as one phase, so code that must hold off during
    // an opening needs a single test. WAITING_FOR_INPUT_GET_MORE already lies outside it.
    bool opening() const {
        return m_state.IsAnyOf(State::SELECTED_OPEN_ANIMATION, State::SELECTED_OPEN_ANIMATION_DELAY);
    }
    void Skip();
    void Fade(engine::CanvasGroup& group, float alpha);
    void UpdateGetMoreButton();
    void OnGiftClicked(GachaGiftElement& gift);
    void Deal(GachaGiftElement& picked);
    void Award();
    void FinishOpening();

    engine::TimedState<State> m_state{State::INITIAL};
    std::string m_gachaPackID;
    // Points at the pack without owning it, and is null until one is assigned.
    const GachaPack* m_gachaPack = nullptr;
    // Has one slot for each entry of POSITION, so its length follows that table at compile time.
    std::array<engine::Ref<GachaGiftElement>, GachaGiftElement::POSITION.size()> m_gifts;
    std::size_t m_giftsOpened = 0;
    /// The prize of the box being opened, until it is paid.
    std::optional<GachaItem> m_selectedItem;
    float m_alphaAnimationVelocity = 0;

    engine::Ref<engine::SceneObject> m_giftContainer;
    engine::Ref<engine::CanvasGroup> m_textContainer;
    engine::Ref<engine::CanvasGroup> m_getMoreButtonsContainer;
    engine::Ref<engine::Button> m_getMoreButton;
    engine::Ref<engine::Graphic> m_getMoreText;
    engine::Ref<engine::Graphic> m_getMoreIcon;
    engine::Ref<engine::CanvasGroup> m_confirmButtonContainer;
    engine::Ref<engine::SceneObject> m_skipButton;
    engine::Ref<ui::CurrencyCounter> m_coinCounter;
};

} // namespace meta
