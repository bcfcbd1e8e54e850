#pragma once

#include "drive/Driver.h"
#include "engine/io/Files.h"
#include "foundation/profile/Profile.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"
#include "puzzle/worlds/LevelManager.h"
#include "support/AnalyticsRecorder.h"

#include <string>
#include <vector>

namespace puzzle {

/// The level of every test world. Its picture grows redder to the right and greener towards the top.
///
///     0 1 2 2 #     Pieces 0 and 1 have the same shape. Piece 4 is a decoy of one cell,
///     0 1 2 2 ?     # is locked, and ? is playable but belongs to no piece.
///     0 1 3 3
LevelProperties SampleLevel();
inline constexpr int DECOY = 4;
inline constexpr engine::Vec2i LOCKED_CELL{4, 0};
inline constexpr engine::Vec2i SPARE_CELL{4, 1};

/// A level and the managers it needs, on small worlds of its own and without the rest of the game.
class PuzzleTable : private engine::TemporaryFolder, public drive::Driver {
public:
    /// Configuration values by their dotted keys.
    explicit PuzzleTable(const engine::Json& config = engine::Json::object());

    /// Quits, and starts again on the saved profile.
    void Restart();
    /// Of the packed resources; the next start reads it.
    void WriteResource(const std::string& resource, std::string_view data) const;
    /// Shows a level of the world "first".
    void Open(int index = 0, Level::LoadOptions options = {});

    LevelManager& levels() const { return LevelManager::instance(); }
    Level& level() const { return *m_level; }
    Piece& piece(int index) const { return *m_level->pieces().at(index); }
    foundation::ProfilePlayer& player() const { return foundation::Profile::instance().player(); }
    foundation::ProfileProgress::World progress(LevelManager::Mode mode, std::string_view worldID) const {
        return foundation::Profile::instance().progress().GetWorld(mode, worldID);
    }
    void PlaceCorrectly(int index) { DragPiece(index, piece(index).properties().board); }

    /// The parameters of each analytics event of that name since the last start.
    std::vector<nlohmann::json> Reported(std::string_view eventID) const { return m_analytics->Named(eventID); }

private:
    void SetUp();

    engine::Ref<Level> m_level;
    engine::Ref<support::AnalyticsRecorder> m_analytics;
};

} // namespace puzzle
