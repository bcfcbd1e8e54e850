/*
 * Runs one level from loading to its end as a state machine. `Init` must come before `Load`, which
 * uses the parts it binds. `Load` prepares the board and palette first, since the pieces are
 * created with references to both, and the hints last, from the finished pieces. `SetState` does
 * what a state needs on entry, and `Update` decides when a passing state is over. `GAME_ON` ends
 * with the placement that solves the level; the victory states then run by themselves to
 * `COMPLETE`, unless `SkipAnimation` cuts them short.
 */
#include "puzzle/level/Level.h"

#include "engine/Runtime.h"
#include "engine/io/Files.h"
#include "engine/resources/Resources.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/online/AssetBundleManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Numbers.h"
#include "foundation/utils/Picks.h"
#include "puzzle/board/Board.h"
#include "puzzle/hints/Hints.h"
#include "puzzle/level/Interruption.h"
#include "puzzle/level/LevelAnalytics.h"
#include "puzzle/pieces/Palette.h"
#include "puzzle/pieces/Piece.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/rewards/Coins.h"
#include "ui/animations/ShineEffect.h"

#include <algorithm>

namespace puzzle {

using namespace engine;
using namespace foundation;

namespace {

constexpr float VICTORY_PRE_DELAY = 0.25f;
constexpr float VICTORY_POST_DELAY = 0.15f;
/// Between one piece's melting into the picture and the next's.
constexpr float VICTORY_ANIMATION_PIECE_ANIMATION_DELAY = 0.075f;

template <typename Read>
std::shared_ptr<Texture> LoadImage(Read read, std::size_t* size) {
    std::string data;
    std::shared_ptr<Texture> picture;
    try {
        data = read();
        picture = AssetBundleManager::DecodePicture(data);
    } catch (const std::exception& error) {
        Log::Warning("Could not load a picture: {}", error.what());
    }
    // `data` lives outside the `try`, so the size is right even when decoding fails; it is 0 when
    // reading fails.
    if (size)
        *size = data.size();
    return picture;
}

} // namespace

std::shared_ptr<Texture> Level::LoadImageFromResources(std::string_view path, std::size_t* size) {
    return LoadImage([&] { return runtime().resources().Read(fmt::format("{}.bytes", path)); }, size);
}

std::shared_ptr<Texture> Level::LoadImageFromDisk(const std::filesystem::path& path, std::size_t* size) {
    return LoadImage([&] { return ReadFile(path, AssetBundleManager::MAX_PICTURE_SIZE); }, size);
}

void Level::Init() {
    Bind(m_board, "Board");
    Bind(m_palette, "Palette");
    Bind(m_draggingContainer, "DraggingContainer");
    Bind(m_hints, "Hints");
    m_board->Init();
    m_palette->Init();
    m_hints->Init();
    m_shineEffect = object().AddComponent<ui::ShineEffect>();
    m_imageMaterial = runtime().resources().CreateMaterial("Shine");
    m_hintMaterial = runtime().resources().CreateMaterial("Grayscale");
}

void Level::OnEnabled() {
    ListenWhileEnabled(Piece::events().OnPlaced, [this](const Piece&) { OnPiecePlaced(); });
    ListenWhileEnabled(Piece::events().OnTouched, [this](const Piece&) { Reset(); });
}

void Level::Load(const LevelProperties& properties, LoadOptions options, std::shared_ptr<Texture> picture) {
    m_picture = picture ? std::move(picture) : AssetBundleManager::instance().LoadImage(properties.image.path);
    m_board->Load(properties.board, options.hidden, options.centerAndResize);
    m_palette->Load(properties.pieces, options.hidden, true);
    LoadPieces(properties, options.solved);
    m_shineEffect->Stop();

    // Fresh stats set the counters back to their defaults. Whether the level was completed is
    // noted now, because the win unlocks the next level and could change the answer.
    m_stats = {.previouslyCompleted = LevelManager::instance().IsCurrentLevelComplete()};
    Profile::instance().Save();
    ReportLevelStarted(m_stats);
    if (LevelManager::instance().hasLevel())
        events().OnStarted.Raise(*this, m_stats.previouslyCompleted);
    SetState(options.hidden ? State::HIDDEN : State::GAME_ON);
}

void Level::LoadPieces(const LevelProperties& properties, bool solved) {
    m_animatingPieces.clear();
    for (const auto& piece : std::exchange(m_pieces, {})) {
        // One that is still in flight would land in a slot that is gone.
        piece->object().SetActive(false);
        piece->object().Destroy();
    }

    PieceVisual::Picture picture{properties.board.size(), properties.image, m_picture, m_imageMaterial};
    const Piece::Places places{m_board, m_palette, m_draggingContainer};
    // Each piece is numbered by the size of the list before it joins, so its index is its place in
    // `m_pieces`: 0, 1, 2.
    for (const PieceProperties& piece : properties.pieces)
        m_pieces.emplace_back(
            Piece::Create(static_cast<int>(m_pieces.size()), object(), piece, picture, places, solved));

    // Set after the pieces are created, so that they carry the shine material and just the hints
    // turn grey.
    picture.material = m_hintMaterial;
    m_hints->Load(*m_board, m_pieces, *m_palette, picture);
}

bool Level::IsSolved() const {
    // True for an empty list, and fakes are asked as well.
    return std::ranges::all_of(m_pieces, &Piece::isInCorrectPose);
}

bool Level::IsSolvedIncorrectly() const {
    return interactable() && m_board->IsFull() && !IsSolved();
}

void Level::OnPiecePlaced() {
    if (!interactable())
        return;
    // Counted before the check, so the winning move is part of the report.
    ++m_stats.moves;
    if (!IsSolved())
        return;
    ReportLevelCompleted(m_stats);
    LevelManager::instance().UnlockNextLevel();
    events().OnVictory.Raise(*this, m_stats.previouslyCompleted);
    SetState(State::VICTORY_ANIMATION_PRE_DELAY);
}

// Forcing skips the check but changes no state. Listeners hear of the reset after every piece has
// been sent back.
void Level::Reset(bool force) {
    if (!force && !interactable())
        return;
    ++m_stats.resets;
    for (const auto& piece : m_pieces)
        piece->Reset();
    events().OnReset.Raise(*this);
}

void Level::Abort() {
    if (!interactable())
        return;
    // A piece that is still held could otherwise win the level while the screen fades out.
    for (const auto& piece : m_pieces)
        piece->SetInteractable(false);
    ReportLevelAborted(m_stats);
    events().OnAborted.Raise(*this);
}

int Level::hintPrice() const {
    return m_hints->price();
}

bool Level::CanShowHint() const {
    return interactable() && m_hints->CanShow();
}

void Level::ShowHint(bool free, bool animate) {
    // The order matters: no coins are spent when there is no hint to give, and a free one skips
    // the payment. The price is read before `ShowNext` can raise it.
    if (!CanShowHint() || (!free && !services::SpendCoins(hintPrice(), services::Goods::Item("powerUp", "hint"))))
        return;
    PlaySound("hintUsed");
    ReportHintUsed(m_stats);
    m_hints->ShowNext(free, animate);
    // Free hints count here, unlike in the price that `Hints` works out.
    ++m_stats.hintsUsed;
    Utils::Increment(Profile::instance().player().hintsUsed);
    Profile::instance().Save();
    events().OnHintShown.Raise(*this);
}

void Level::ShowHint(int index) {
    m_hints->Show(index);
}

void Level::HideHints() {
    m_hints->Hide();
}

Vec2 Level::GetPalettePosition(int pieceIndex) const {
    return pieceIndex >= 0 && pieceIndex < std::ssize(m_pieces) ? m_palette->GetPosition(*m_pieces[pieceIndex])
                                                                : Vec2(0);
}

Vec2 Level::GetBoardPosition(int pieceIndex) const {
    // The index follows the hints' order, without fakes, so it may mean another piece than in
    // `GetPalettePosition`. With cell counts 3 and 5 and the largest first, index 0 is the second
    // piece here and the first one there.
    return m_hints->GetPosition(pieceIndex);
}

void Level::SkipAnimation() {
    if (!m_state.IsAnyOf(State::VICTORY_ANIMATION_PRE_DELAY, State::VICTORY_ANIMATION,
                         State::VICTORY_ANIMATION_POST_DELAY))
        return;
    for (const auto& piece : m_animatingPieces)
        piece->SkipAnimation();
    // The skip can come before `AnimateVictory` has hidden them.
    m_hints->Hide();
    m_palette->SkipAnimation();
    m_shineEffect->Stop();
    SetState(State::COMPLETE);
}

void Level::SetState(State state) {
    // Entered first, so that listeners of `OnComplete` already see the new state.
    m_state.Enter(state);
    switch (state) {
    case State::ENTERING_ANIMATION:
        m_board->PlayEnteringAnimation();
        m_palette->PlayEnteringAnimation();
        break;
    case State::VICTORY_ANIMATION_PRE_DELAY: PrepareVictory(); break;
    case State::VICTORY_ANIMATION: AnimateVictory(); break;
    case State::VICTORY_ANIMATION_POST_DELAY: m_shineEffect->Play(m_imageMaterial); break;
    case State::COMPLETE:
        Profile::instance().Save();
        events().OnComplete.Raise(*this, m_stats.previouslyCompleted);
        break;
    case State::EXITING_ANIMATION: m_board->PlayExitingAnimation(); break;
    default: break;
    }
}

void Level::PrepareVictory() {
    m_animatingPieces.clear();
    for (const auto& piece : m_pieces) {
        // At once, or the tap that skips the celebration would pull a piece out of the finished picture.
        piece->SetInteractable(false);
        if (!piece->fake())
            m_animatingPieces.push_back(piece);
    }
    Utils::Shuffle(m_animatingPieces, runtime().random());
}

void Level::AnimateVictory() {
    m_hints->Hide();
    // The starts are staggered: pieces 0, 1 and 2 begin after 0, 0.075 and 0.15 seconds.
    for (std::size_t i = 0; i < m_animatingPieces.size(); ++i)
        m_animatingPieces[i]->Animate(static_cast<float>(i) * VICTORY_ANIMATION_PIECE_ANIMATION_DELAY);
    m_palette->PlayExitingAnimation();
}

void Level::Update(const FrameTime& time) {
    m_state.Advance(time.delta);
    const auto moveOnWhen = [this](bool done, State next) {
        if (done)
            SetState(next);
    };
    switch (m_state) {
    case State::ENTERING_ANIMATION:
        return moveOnWhen(!m_board->animating() && !m_palette->animating(), State::ENTERING_ANIMATION_DELAY);
    // Lasts until the next `Update`, so play starts one frame after the animations end.
    case State::ENTERING_ANIMATION_DELAY: return SetState(State::GAME_ON);
    // Real time, whatever the time scale; popups and full-screen ads stop the clock.
    case State::GAME_ON: m_stats.duration += IsPlayInterrupted() ? 0 : time.unscaledDelta; return;
    case State::VICTORY_ANIMATION_PRE_DELAY:
        return moveOnWhen(m_state.Reached(VICTORY_PRE_DELAY), State::VICTORY_ANIMATION);
    case State::VICTORY_ANIMATION:
        // Waits for the pieces alone. `Piece::animating` has to hold during a piece's start delay
        // too, or the shine would begin before the last pieces have moved.
        return moveOnWhen(std::ranges::none_of(m_animatingPieces, &Piece::animating),
                          State::VICTORY_ANIMATION_POST_DELAY);
    // Does not wait for the shine to end.
    case State::VICTORY_ANIMATION_POST_DELAY: return moveOnWhen(m_state.Reached(VICTORY_POST_DELAY), State::COMPLETE);
    case State::EXITING_ANIMATION:
        // The palette gets no exit on entering this state, but the one begun in `AnimateVictory`
        // may still be running.
        return moveOnWhen(!m_board->animating() && !m_palette->animating(), State::EXITING_ANIMATION_DELAY);
    case State::EXITING_ANIMATION_DELAY: return SetState(State::DONE);
    // `HIDDEN`, `COMPLETE` and `DONE` wait for a call from outside.
    default: return;
    }
}

} // namespace puzzle
