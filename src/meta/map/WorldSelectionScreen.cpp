/*
 * Runs the map as a state machine: SetState performs what a state needs on entry, and Update
 * decides each frame whether to move on. A visit starts with INITIAL in OnShow, and Arrive
 * branches to the level-complete sequence, a hint or a plain fade-in. Only in IDLE can the list be
 * touched and are the prompts stepped. Popups, the gift panel and the level request report back
 * through callbacks that set the next state. The focused tile, held by the list, is what the
 * animations, the scrolling and the loading all work on.
 */
#include "meta/map/WorldSelectionScreen.h"

#include "foundation/audio/SoundEffectManager.h"
#include "foundation/config/Config.h"
#include "meta/CompletionRewards.h"
#include "meta/map/FeatureButtons.h"
#include "meta/map/LevelRequest.h"
#include "meta/map/TournamentPrompts.h"
#include "meta/map/WorldList.h"
#include "meta/sale/WorldPackPopups.h"
#include "puzzle/panels/GiftPanel.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/ads/BannerAdSpacer.h"
#include "services/ads/FyberOfferWallManager.h"
#include "ui/effects/Fader.h"
#include "ui/effects/WorldLoadingOverlay.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"

namespace meta {

using namespace engine;
using namespace foundation;
using namespace puzzle;
using namespace ui;

namespace {

using State = WorldSelectionScreen::State;
using Status = ProfileProgress::Status;

constexpr float GIFT_DELAY = 0.5f;
/// By hint.
constexpr std::array HINT_STATE{State::TUTORIAL_PLAY, State::TUTORIAL_DAILY_PUZZLE, State::TUTORIAL_WEEKLY_PUZZLE,
                                State::TUTORIAL_TOURNAMENT};

// In a world of 20 levels, index 19 passes and 18 does not. Without a current level the answer is
// false, and the world is not looked at.
bool WasLastLevelOfWorld() {
    const LevelManager& levels = LevelManager::instance();
    return levels.level() && levels.level()->index >= levels.world()->levelCount - 1;
}

} // namespace

void WorldSelectionScreen::OnInit() {
    Bind(m_list, "ScrollView");
    Bind(m_buttons);
    Bind(m_hints, "TutorialOverlay");
    Bind(m_request);
    Bind(m_giftPanel, "GiftPanel");
    Bind(m_loadingOverlay, "LoadingOverlay");
    Bind(m_bottomBar, "BottomBar");
    Bind(m_bannerAdSpacer, "SafeArea");

    m_buttons->Init();
    m_giftPanel->Init();
    // The hints take the list and the buttons by reference, so both must be bound by now.
    m_hints->Init(*m_list, *m_buttons);
    m_loadingOverlay->Init();
    m_list->Init([this](WorldList::Tile& tile) { OnWorldClicked(tile); }, [this] { OnSaleClicked(); });
    // An announced unlocking ends in the same handler as a purchase, so both can scroll to the new
    // world.
    m_prompts = PromptChain(Callback(&WorldSelectionScreen::OnWorldUnlockedPopupClosed));

    Listen(m_request->OnLoading, [this] { SetState(State::LOADING); });
    Listen(m_request->OnLevelLoaded, [this] { LeaveFor("game"); });
    Listen(m_request->OnAbandoned, [this] { SetState(State::IDLE); });
    Listen(LevelManager::events().OnWorldUnlocked, std::bind_front(&WorldSelectionScreen::OnWorldUnlocked, this));
}

void WorldSelectionScreen::OnShow(const Params& params) {
    m_list->RefreshTiles();
    m_buttons->Refresh();
    UpdateBottomBar();

    // Only basic and premium worlds have tiles; after any other level this is an ordinary visit.
    const LevelManager& levels = LevelManager::instance();
    WorldList::Tile* played = levels.world() ? m_list->FindElement(levels.mode(), levels.world()->id) : nullptr;
    // Needs a tile as well as the parameter, because the level-complete animation uses the focused
    // tile without a null check.
    m_wasLevelCompleted = params.Get("completed", false) && played;
    if (m_wasLevelCompleted)
        m_list->Focus(played);
    else
        m_list->UpdateFocusedWorld();

    // Comes after the focus is set, since the banner is placed below the focused tile.
    WorldPackSaleManager::instance().Refresh();
    m_list->RefreshSale();
    services::FyberOfferWallManager::instance().CheckRewards();
    SetState(State::INITIAL);
}

bool WorldSelectionScreen::IsInputEnabled() const {
    return MenuScreen::IsInputEnabled() && !m_loadingOverlay->visible();
}

// Every change of state goes through here, so the list's touch setting and the entry action cannot
// get out of step with the state.
void WorldSelectionScreen::SetState(State state) {
    m_state.Enter(state);
    m_list->SetTouchable(state == State::IDLE);
    switch (state) {
    case State::INITIAL:
        // The prompts and the gift panel are reset only at the start of a visit; the hints and the
        // overlay are also cleared on IDLE and DONE.
        m_prompts.BeginVisit();
        m_giftPanel->Hide();
        [[fallthrough]];
    case State::IDLE:
    case State::DONE:
        m_hints->Hide();
        m_loadingOverlay->Hide();
        break;
    case State::SCROLLING: m_list->PlanScroll(); break;
    case State::LEVEL_COMPLETE_ANIMATION: m_list->focused()->Animate(); break;
    case State::WORLD_COMPLETE_REWARD_ANIMATION: ShowWorldCompleteGift(); break;
    case State::LOADING: m_loadingOverlay->Show(); break;
    case State::FADING_OUT: Fader::instance().FadeOut(); break;
    // FADING_IN, SCROLLING_DELAY and the hint states have no entry action: Arrive starts the fade
    // itself, and ShowFirstDueHint shows the hint.
    default: break;
    }
}

void WorldSelectionScreen::Update(const FrameTime& time) {
    if (!initialized())
        return;
    // Unscaled time keeps the delay and the scroll at their real length even if game time is
    // slowed or paused.
    m_state.Advance(time.unscaledDelta);
    UpdateBottomBar();

    switch (m_state) {
    case State::INITIAL: Arrive(); break;
    case State::FADING_IN:
        if (!Fader::instance().animating())
            SetState(State::IDLE);
        break;
    case State::IDLE:
        // The key is taken inside the test, so a release that comes while input is disabled is not
        // used up here.
        if (IsInputEnabled())
            m_prompts.Step(TakeKey(Key::ESCAPE, Stroke::RELEASE));
        break;
    case State::SCROLLING_DELAY:
        if (m_state.Reached(SCROLL_DELAY_DURATION))
            SetState(State::SCROLLING);
        break;
    case State::SCROLLING:
        // Posed before the test, so a frame that takes the timer from 0.74 to 0.76 still moves the
        // list before Settle takes over.
        m_list->Scroll(m_state.timer());
        if (m_state.Reached(WorldList::SCROLL_ANIMATION_DURATION))
            Settle({Hint::PLAY});
        break;
    case State::LEVEL_COMPLETE_ANIMATION: UpdateLevelCompleteAnimation(); break;
    case State::WORLD_COMPLETE_REWARD_ANIMATION:
        // Skipping only hurries the panel along. The state is left through the panel's closing
        // callback.
        if (SkipRequested())
            m_giftPanel->SkipAnimation();
        break;
    case State::TUTORIAL_PLAY:
    case State::TUTORIAL_DAILY_PUZZLE:
    case State::TUTORIAL_WEEKLY_PUZZLE:
    case State::TUTORIAL_TOURNAMENT:
        if (m_hints->stranded())
            SetState(State::IDLE);
        break;
    case State::FADING_OUT:
        if (Fader::instance().animating())
            break;
        SetState(State::DONE);
        // If the switch is refused, the map is already faded out, so it starts over from INITIAL
        // and Arrive fades it in again.
        if (!ScreenManager::instance().SetScreen(m_nextScreen))
            SetState(State::INITIAL);
        break;
    case State::LOADING:
    case State::DONE: break;
    }
}

void WorldSelectionScreen::UpdateBottomBar() {
    m_bottomBar->SetActive(m_bannerAdSpacer->visible());
}

// Runs once for each entry into INITIAL, since every branch below leaves that state. The list is
// placed and lit before the fade-in starts.
void WorldSelectionScreen::Arrive() {
    m_list->JumpToFocus();
    m_list->Highlight();
    Fader::instance().FadeIn();
    // The flag is used up here, so that a return to INITIAL after a refused screen change does not
    // replay the animation.
    if (std::exchange(m_wasLevelCompleted, false))
        SetState(State::LEVEL_COMPLETE_ANIMATION);
    else if (!ShowFirstDueHint({Hint::WEEKLY_PUZZLE, Hint::DAILY_PUZZLE, Hint::TOURNAMENT}))
        SetState(State::FADING_IN);
}

void WorldSelectionScreen::UpdateLevelCompleteAnimation() {
    // Until the fade is over, a skip is not looked for and the sequence does not move on.
    if (Fader::instance().animating())
        return;
    WorldList::Tile& tile = *m_list->focused();
    if (SkipRequested()) {
        // Or the key's release would go on to ask about quitting.
        TakeKey(Key::ESCAPE, Stroke::PRESS);
        tile.SkipAnimation();
    }
    if (tile.animating())
        return;
    if (WasLastLevelOfWorld())
        SetState(State::WORLD_COMPLETE_REWARD_ANIMATION);
    else
        Settle({Hint::DAILY_PUZZLE, Hint::WEEKLY_PUZZLE, Hint::TOURNAMENT});
}

void WorldSelectionScreen::ShowWorldCompleteGift() {
    m_prompts.NoteReward();
    PlaySound("levelComplete");
    m_giftPanel->Show(
        GiftPanel::Mode::WORLD_COMPLETE, CompletionRewards::instance().TakeWorldGift(),
        Config::instance().GetAmount("worldCompleteReward.rewardedVideoMultiplier", 0, Config::MULTIPLIER_CEILING),
        Guarded([this] { OnGiftPanelClosed(); }), GIFT_DELAY);
}

// The lights go out here and stay out until Settle lights the next focused tile. The plain refresh
// ends the open look that Animate gave the tile and shows its stored status.
void WorldSelectionScreen::OnGiftPanelClosed() {
    m_list->Highlight(false);
    m_list->focused()->Refresh();
    // When the rating popup is shown, its closing callback makes the same move, so the map goes on
    // either way.
    if (!m_rating.Ask(Callback(&WorldSelectionScreen::OnRateUsPopupClosed)))
        MoveOnToNextWorld();
}

// The move takes about 1.1 seconds: 0.35 of delay, then 0.75 of scrolling, after which Settle
// lights the tile.
void WorldSelectionScreen::MoveOnToNextWorld() {
    m_list->UpdateFocusedWorld();
    SetState(State::SCROLLING_DELAY);
}

bool WorldSelectionScreen::ShowFirstDueHint(std::initializer_list<Hint> hints) {
    const std::optional<Hint> hint = m_hints->FirstDue(hints);
    if (!hint)
        return false;
    // The hint's number is the index, so HINT_STATE must keep the order of the Hint enumeration. A
    // hint without an entry would make at() throw.
    SetState(HINT_STATE.at(static_cast<std::size_t>(*hint)));
    m_hints->Show(*hint);
    return true;
}

void WorldSelectionScreen::Settle(std::initializer_list<Hint> hints) {
    m_list->Highlight();
    if (ShowFirstDueHint(hints))
        return;
    // Reached only when no hint was due, so the nickname question never competes with a hint.
    SetState(State::IDLE);
    AskForMissingNickname();
}

// The name is kept while the fade runs, and Update makes the switch once the fader has stopped.
void WorldSelectionScreen::LeaveFor(std::string screen) {
    m_nextScreen = std::move(screen);
    SetState(State::FADING_OUT);
}

void WorldSelectionScreen::OnButtonClicked(std::string_view name) {
    // A feature button works when the map is idle or during its own hint. While the daily puzzle's
    // hint is up, for example, the weekly puzzle and tournament buttons do nothing.
    const bool idle = m_state == State::IDLE && IsInputEnabled();
    if (name == "ButtonDailyPuzzle" && (idle || m_state == State::TUTORIAL_DAILY_PUZZLE)) {
        m_request->LoadDailyPuzzle();
    } else if (name == "ButtonWeeklyPuzzle" && (idle || m_state == State::TUTORIAL_WEEKLY_PUZZLE)) {
        LeaveFor("weeklyPuzzle");
    } else if (name == "ButtonTournament" && (idle || m_state == State::TUTORIAL_TOURNAMENT)) {
        OpenTournament(Guarded([this] { PlayFirstOpenWorld(); }));
        // Also ends the tournament hint if the button was pressed during it, since entering IDLE
        // hides the hints.
        SetState(State::IDLE);
    } else if (name == "ButtonCancelDownload" && m_state == State::LOADING) {
        // Depends on the state alone, because the visible loading overlay makes IsInputEnabled
        // false.
        m_request->Cancel();
    } else if (name == "ButtonSettings" && idle) {
        PopupManager::instance().Show("settings", Callback(&WorldSelectionScreen::OnSettingsPopupClosed));
    } else if (name == "ButtonBuyCoins" && idle) {
        PopupManager::instance().Show("store");
    }
}

void WorldSelectionScreen::OnWorldClicked(WorldList::Tile& tile) {
    if (!m_state.IsAnyOf(State::IDLE, State::TUTORIAL_PLAY))
        return;
    // Only a locked basic world leads to the coin popup. The focus stays where it was, so
    // canceling changes nothing on the map.
    if (tile.mode() == GameMode::BASIC && tile.progress().status == Status::LOCKED) {
        PopupManager::instance().Show("worldLocked", Callback(&WorldSelectionScreen::OnWorldLockedPopupClosed),
                                      {{"world", &tile.world()}});
        return;
    }
    // The focus comes first, as both calls after it read the focused tile.
    m_list->Focus(&tile);
    m_list->RememberFocus();
    PlayFocusedWorld();
}

void WorldSelectionScreen::OnSaleClicked() const {
    if (m_state == State::IDLE)
        OfferWorldPack();
}

// Needs a focused tile. OnWorldClicked has just set one, and PlayFirstOpenWorld checks for it.
void WorldSelectionScreen::PlayFocusedWorld() {
    const WorldList::Tile& tile = *m_list->focused();
    m_list->Highlight();
    m_prompts.DropAnnouncement(tile.world().id);
    m_request->LoadWorld(tile.mode(), tile.world());
}

void WorldSelectionScreen::PlayFirstOpenWorld() {
    // Forced, so that the world last played is passed over in favor of the first open one. If that
    // leaves no unlocked tile in focus, nothing is loaded.
    m_list->UpdateFocusedWorld(true);
    if (m_list->focused() && m_list->focused()->progress().status == Status::UNLOCKED)
        PlayFocusedWorld();
}

void WorldSelectionScreen::OnWorldUnlocked(GameMode mode, const std::string& worldID) {
    WorldList::Tile* tile = m_list->FindElement(mode, worldID);
    if (mode != GameMode::BASIC || !tile)
        return;
    // While the map is active the tile is simply redrawn, as a purchase brings up its own popup.
    // Otherwise the news is kept for the prompts.
    if (object().active())
        tile->Refresh();
    else
        m_prompts.AnnounceLater(worldID);
}

void WorldSelectionScreen::OnWorldLockedPopupClosed(bool canceled, const Params& result) {
    if (!canceled)
        PopupManager::instance().Show("worldUnlocked", Callback(&WorldSelectionScreen::OnWorldUnlockedPopupClosed),
                                      result);
}

void WorldSelectionScreen::OnWorldUnlockedPopupClosed(bool canceled, const Params& result) {
    if (const auto* world = result.Get<const WorldProperties*>("world"); world && !canceled) {
        m_list->Highlight(false);
        // The focus must be set before SCROLLING is entered, because PlanScroll then reads it for
        // the end of the glide.
        m_list->Focus(m_list->FindElement(GameMode::BASIC, world->id));
        m_list->RememberFocus();
        SetState(State::SCROLLING);
    } else if (m_list->focused() && m_list->focused()->progress().status == Status::COMPLETED) {
        // Without a world to go to, a focus on a completed world moves to an open one, with no
        // scrolling.
        m_list->UpdateFocusedWorld();
        m_list->Highlight();
        m_list->RememberFocus();
    }
}

void WorldSelectionScreen::OnSettingsPopupClosed(bool, const Params&) {
    m_list->RefreshTiles();
    m_list->RefreshSale();
    m_buttons->Refresh();
}

// Fixes the screen as the handler's first argument, which leaves the canceled flag and the result
// for the popup to supply.
Popup::ClosedCallback WorldSelectionScreen::Callback(void (WorldSelectionScreen::*handler)(bool, const Params&)) {
    return Guarded(std::bind_front(handler, this));
}

} // namespace meta
