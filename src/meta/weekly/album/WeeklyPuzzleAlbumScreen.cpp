/*
 * Fills a scrolling layout with a card for each completed weekly world and runs the screen as a
 * state machine driven by Update. OnShow rebuilds the cards and resets the state; the first Update
 * then positions the view and starts the fade, and later ones wait for the fade and, if asked, for
 * the last card's entrance. Buttons and pending rewards are served only in IDLE. The steps that
 * read the last card rely on m_animate, which OnShow sets only when there is a card.
 */
#include "meta/weekly/album/WeeklyPuzzleAlbumScreen.h"

#include "engine/scene/Scene.h"
#include "meta/weekly/WeeklyPicture.h"
#include "meta/weekly/WeeklyPuzzleManager.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/ImageSharingHelper.h"
#include "services/analytics/Reports.h"
#include "services/rewards/WaitingRewards.h"
#include "ui/effects/Fader.h"
#include "ui/menus/PopupManager.h"

namespace meta {

using namespace engine;
using namespace foundation;
using namespace puzzle;
using namespace services;
using namespace ui;

namespace {

constexpr float CARD_APPEARING_DELAY = 0.5f;

void Share(const WeeklyPuzzlePolaroid& card) {
    ReportButton("weeklyPuzzleAlbum", "ButtonShare");
    if (const auto picture = LoadWeeklyThumbnail(card.world()))
        ImageSharingHelper::Share(*picture);
}

} // namespace

void WeeklyPuzzleAlbumScreen::OnInit() {
    Bind(m_scrollRect, "ScrollView");
    Bind(m_elementContainer, "ElementContainer");
    Bind(m_morePuzzlesText, "MorePuzzlesText");
    Bind(m_buttonBuyCoins, "ButtonBuyCoins");
    Bind(m_layout, "ElementContainer");
    // Kept before ShowLastCardOnTop can enlarge it, so that each showing starts from the same
    // padding.
    m_padding = m_layout->padding();
}

void WeeklyPuzzleAlbumScreen::OnShow(const Params& params) {
    CreateCards();
    m_animate = params.Get<bool>("animate") && !m_elements.empty();
    // Hidden before the fade begins, so that the card stays out of sight until Appear brings it
    // in.
    if (m_animate)
        m_elements.back()->Hide();
    m_state = State::INITIAL;
}

void WeeklyPuzzleAlbumScreen::CreateCards() {
    for (const auto& card : std::exchange(m_elements, {})) {
        // Out of the layout at once, since it is only destroyed at the end of the frame.
        card->object().SetActive(false);
        card->object().Destroy();
    }
    for (const WorldProperties& world : LevelManager::instance().GetWorlds(GameMode::WEEKLY)) {
        if (!WeeklyPuzzleManager::IsCompleted(world))
            continue;
        if (auto* card = WeeklyPuzzlePolaroid::Create(*m_elementContainer, world, Share)) {
            // The size is read before the card is added, so the second, the fourth and so on lean
            // the other way. Skipped worlds do not upset the alternation.
            if (m_elements.size() % 2 == 1)
                card->LeanOtherWay();
            m_elements.emplace_back(card);
        }
    }
    m_morePuzzlesText->SetAsLastSibling();
}

void WeeklyPuzzleAlbumScreen::Update(const FrameTime&) {
    if (m_state == State::INITIAL) {
        m_layout->SetPadding(m_padding);
        if (m_animate)
            ShowLastCardOnTop();
        else
            m_scrollRect->SetVerticalPosition(1);
        Fader::instance().FadeIn();
        m_state = State::FADING_IN;
    } else if (m_state == State::FADING_IN && !Fader::instance().animating()) {
        FinishFadingIn();
    } else if (m_state == State::ANIMATING && !m_elements.back()->animating()) {
        m_state = State::IDLE;
    } else if (m_state == State::IDLE) {
        UpdateIdle();
    }
}

void WeeklyPuzzleAlbumScreen::ShowLastCardOnTop() {
    // The cards are newly created, so the layout has to be brought up to date before their
    // rectangles are read.
    object().scene().UpdateLayout();
    const SceneObject& content = m_scrollRect->content();
    // With a viewport 1000 high and the last card's top 700 above the content's lower edge, the
    // room is 300. At a world scale of 2 that adds 150 to the bottom padding, which is in local
    // units.
    const float below = m_elements.back()->object().worldRect().max.y - content.worldRect().min.y;
    const float room = m_scrollRect->viewport().worldRect().height() - below;
    if (room > 0) {
        Insets padding = m_padding;
        padding.bottom += room / content.worldScale().y;
        m_layout->SetPadding(padding);
    }
    m_scrollRect->SetVerticalPosition(0);
}

void WeeklyPuzzleAlbumScreen::FinishFadingIn() {
    m_state = m_animate ? State::ANIMATING : State::IDLE;
    if (m_animate)
        m_elements.back()->Appear(CARD_APPEARING_DELAY);
}

void WeeklyPuzzleAlbumScreen::UpdateIdle() {
    if (MapEscape(Stroke::PRESS, "ButtonBack") || !IsInputEnabled())
        return;
    // The notification reward is tried only when PayVIPBonus returns false, so one frame does not
    // pay both.
    if (!PayVIPBonus())
        PayNotificationReward();
}

void WeeklyPuzzleAlbumScreen::OnButtonClicked(std::string_view name) {
    if (m_state != State::IDLE)
        return;
    if (name == "ButtonBack") {
        // Set before leaving, so that a further tap is ignored by the check above.
        m_state = State::FADING_OUT;
        Leave();
    } else if (name == "ButtonBuyCoins") {
        PopupManager::instance().Show("store",
                                      Guarded([this](bool, const Params&) { m_buttonBuyCoins->SetActive(true); }));
    } else if (name == "ButtonSettings") {
        PopupManager::instance().Show("settings");
    }
}

} // namespace meta
