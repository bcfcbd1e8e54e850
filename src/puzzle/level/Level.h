#pragma once

#include "engine/core/Shared.h"
#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"
#include "puzzle/records/LevelStats.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Texture;
} // namespace engine

namespace ui {
class ShineEffect;
}

namespace puzzle {

class Board;
class Hints;
class Palette;
class Piece;
struct LevelProperties;

/// The level being played: builds its board, palette, pieces and hints, notices the win and celebrates it.
/// Its template is "Prefabs/Game/Level".
class Level : public engine::Component {
public:
    enum class State {
        HIDDEN,
        ENTERING_ANIMATION,
        ENTERING_ANIMATION_DELAY,
        GAME_ON,
        VICTORY_ANIMATION_PRE_DELAY,
        VICTORY_ANIMATION,
        VICTORY_ANIMATION_POST_DELAY,
        COMPLETE,
        EXITING_ANIMATION,
        EXITING_ANIMATION_DELAY,
        DONE
    };

    /// The flag says whether the level had been completed before this attempt.
    struct Events {
        /// Only when the level manager has a current level.
        engine::Event<Level&, bool> OnStarted;
        /// At the winning drop, when the progress is already saved.
        engine::Event<Level&, bool> OnVictory;
        /// When the victory animation has ended or was skipped.
        engine::Event<Level&, bool> OnComplete;
        engine::Event<Level&> OnReset;
        engine::Event<Level&> OnAborted;
        engine::Event<Level&> OnHintShown;
    };
    static Events& events() { return engine::Shared<Events>(); }

    struct LoadOptions {
        /// Shows the finished picture, which a touch takes apart.
        bool solved = false;
        /// Waits for `PlayEnteringAnimation`.
        bool hidden = false;
        bool centerAndResize = true;
    };

    /// These decode WebP data, and give none when it is missing or damaged. A resource's path has no ".bytes".
    /// `size` receives the number of bytes read.
    static std::shared_ptr<engine::Texture> LoadImageFromResources(std::string_view path, std::size_t* size = nullptr);
    static std::shared_ptr<engine::Texture> LoadImageFromDisk(const std::filesystem::path& path,
                                                              std::size_t* size = nullptr);

    void Init();
    /// The picture comes from the held content bundle, unless one is given.
    void Load(const LevelProperties& properties, LoadOptions options, std::shared_ptr<engine::Texture> picture = {});

    State state() const { return m_state; }
    bool interactable() const { return m_state == State::GAME_ON; }
    bool animating() const { return !m_state.IsAnyOf(State::HIDDEN, State::GAME_ON, State::COMPLETE, State::DONE); }
    void PlayEnteringAnimation() { SetState(State::ENTERING_ANIMATION); }
    void PlayExitingAnimation() { SetState(State::EXITING_ANIMATION); }
    /// Of the victory only.
    void SkipAnimation();

    Board& board() const { return *m_board; }
    const std::vector<engine::Ref<Piece>>& pieces() const { return m_pieces; }
    /// None when it could not be read.
    const std::shared_ptr<engine::Texture>& picture() const { return m_picture; }
    const LevelStats& stats() const { return m_stats; }
    bool IsSolved() const;
    /// The board is full, but not with the solution.
    bool IsSolvedIncorrectly() const;

    /// Sends the pieces back to the palette. Unless forced, only during play.
    void Reset(bool force = false);
    /// The player leaves without finishing: reports that, and takes no more moves.
    void Abort();

    int hintPrice() const;
    /// Whether there is a next hint to give now, whatever it costs.
    bool CanShowHint() const;
    /// Grants or sells the next hint. Does nothing when there is none, or the player cannot pay.
    void ShowHint(bool free, bool animate);
    /// For tutorials: shows the hint at a place in the order of the hints, without charge or count.
    void ShowHint(int index);
    void HideHints();
    /// World positions for a tutorial's hand: a piece's slot, and the hint that `ShowHint` shows for the same index.
    /// The zero point when there is none.
    engine::Vec2 GetPalettePosition(int pieceIndex) const;
    engine::Vec2 GetBoardPosition(int pieceIndex) const;

private:
    void OnEnabled() override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void LoadPieces(const LevelProperties& properties, bool solved);
    void OnPiecePlaced();
    void PrepareVictory();
    void AnimateVictory();

    engine::TimedState<State> m_state{State::HIDDEN};
    engine::Ref<Board> m_board;
    engine::Ref<Palette> m_palette;
    engine::Ref<Hints> m_hints;
    engine::Ref<engine::SceneObject> m_draggingContainer;
    engine::Ref<ui::ShineEffect> m_shineEffect;
    std::vector<engine::Ref<Piece>> m_pieces;
    /// The real pieces, in the order in which they melt into the picture.
    std::vector<engine::Ref<Piece>> m_animatingPieces;
    std::shared_ptr<engine::Texture> m_picture;
    std::shared_ptr<engine::Material> m_imageMaterial;
    std::shared_ptr<engine::Material> m_hintMaterial;
    LevelStats m_stats;
};

} // namespace puzzle
