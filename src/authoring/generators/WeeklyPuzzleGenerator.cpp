/*
 * Makes a week of levels or reorders an existing one, and writes it to the world's folder.
 * Generation tries whole partitions: each region is framed as a level board and cut into pieces,
 * and one region that fails discards the week, so the next attempt starts from a new partition.
 * Reordering reads all levels before it writes. Both end in Write, which names the files by
 * position in the week.
 */
#include "authoring/generators/WeeklyPuzzleGenerator.h"

#include "authoring/generators/FileSet.h"
#include "authoring/generators/PiecesGenerator.h"
#include "authoring/generators/WeeklyPartition.h"
#include "engine/core/Log.h"
#include "foundation/utils/Picks.h"
#include "puzzle/records/WeeklyBoard.h"

namespace authoring {

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

using Week = WeeklyPuzzleGenerator::Week;

/// The last two regions are cut finer.
PiecesGeneratorParams GetParams(int region) {
    const bool fine = region >= 5;
    return {.width = BoardProperties::DEFAULT_WIDTH,
            .height = BoardProperties::DEFAULT_HEIGHT,
            .pieceCountMin = fine ? 5 : 2,
            .pieceCountMax = fine ? 12 : 7,
            .pieceSizeMin = 1,
            .pieceSizeMax = fine ? 7 : 5,
            .allowSingleTilePieces = true};
}

/// A level with the region's shape, yet to be cut.
std::optional<LevelProperties> FrameRegion(const std::vector<Vec2i>& cells) {
    if (cells.empty())
        return std::nullopt;
    Vec2i topLeft = cells.front();
    // The minimum is taken for x and y apart, so the corner need not be a cell of the region: (4,
    // 7) and (5, 6) give (4, 6), and the cells land on (0, 1) and (1, 0).
    for (const Vec2i& cell : cells)
        topLeft = glm::min(topLeft, cell);
    // Moved by an odd number of columns, the cells would no longer mesh as they do on the large board.
    if (HexGrid::IsOdd(topLeft.x))
        return std::nullopt;

    LevelProperties level;
    level.weeklyPuzzleOffset = topLeft;
    level.board = BoardProperties(BoardProperties::DEFAULT_SIZE);
    for (const Vec2i& cell : cells) {
        // A region wider or taller than a level board is refused, not cropped.
        if (!level.board.Contains(cell - topLeft))
            return std::nullopt;
        level.board.SetCell(cell - topLeft, 0);
    }
    return level;
}

std::optional<Week> ReadWeek(const WorldProperties& world, const WeeklyPuzzleGenerator::LevelReader& readLevel) {
    Week week;
    for (int index = 0; index < world.levelCount; ++index) {
        auto level = readLevel(index);
        // One level that cannot be read ends the whole reorder before anything is written, so a
        // week is not saved with a day missing.
        if (!level || level->empty()) {
            Log::Warning("Weekly puzzle '{}' was not reordered: level {} cannot be read", world.id, index + 1);
            return std::nullopt;
        }
        week.push_back(std::move(*level));
    }
    return week;
}

} // namespace

std::optional<Week> WeeklyPuzzleGenerator::TryWeek(const std::string& worldID, const std::string& pictureName,
                                                   Random& random) {
    const BoardProperties partition = PartitionWeeklyBoard(random);
    Week week;
    for (int region = 0; region < WeeklyBoard::LEVELS_PER_WEEK; ++region) {
        auto level = FrameRegion(partition.GetCells(region));
        if (!level)
            return std::nullopt;
        auto [board, pieces] = PiecesGenerator::Generate(level->board, GetParams(region), random);
        if (!pieces)
            return std::nullopt;
        // The id carries the region number. Reordering does not touch it, so it need not match the
        // day a level ends up on.
        level->id = fmt::format("{}-{}", worldID, region);
        level->board = std::move(board);
        level->pieces = std::move(*pieces);
        level->image = WeeklyBoard::PlacePicture(pictureName, level->weeklyPuzzleOffset);
        week.push_back(std::move(*level));
    }
    return week;
}

void WeeklyPuzzleGenerator::SortBySize(Week& week) {
    // Size is the number of filled cells. The sort is stable, so levels of equal size keep their
    // present order.
    std::ranges::stable_sort(week, {}, [](const LevelProperties& level) { return level.board.GetCells().size(); });
}

bool WeeklyPuzzleGenerator::Generate(const WorldProperties& world, const std::string& pictureName, int maxIterations) {
    // Cleared first, so that writeFailed() does not report the failure of an earlier call.
    m_writeFailed = false;
    if (world.levelCount <= 0)
        return false;
    for (int iteration = 1; iteration <= std::max(maxIterations, 1); ++iteration) {
        const auto week = TryWeek(world.id, pictureName, m_random);
        if (!week)
            continue;
        // A failed write ends the call; only a failed partition leads to another attempt.
        if (!Write(world, *week))
            return false;
        Log::Info("Weekly puzzle '{}' generated in {} iterations.", world.id, iteration);
        return true;
    }
    Log::Warning("Weekly puzzle generation failed");
    return false;
}

bool WeeklyPuzzleGenerator::RandomizePieceOrder(const WorldProperties& world, const LevelReader& readLevel) {
    m_writeFailed = false;
    auto week = ReadWeek(world, readLevel);
    if (!week)
        return false;
    Utils::Shuffle(*week, m_random);
    return Write(world, *week);
}

bool WeeklyPuzzleGenerator::SortPieceOrder(const WorldProperties& world, const LevelReader& readLevel) {
    m_writeFailed = false;
    auto week = ReadWeek(world, readLevel);
    if (!week)
        return false;
    SortBySize(*week);
    return Write(world, *week);
}

bool WeeklyPuzzleGenerator::Write(const WorldProperties& world, const Week& week) {
    FileSet files;
    // The file name comes from the place in the week, so reordering the vector is all it takes to
    // move levels to other days.
    for (int day = 0; day < std::ssize(week); ++day)
        files[LevelProperties::GetFileName(day)] = WriteJson(week[day].Serialize());
    try {
        ReplaceFiles(m_dataFolder / world.sourcePath, files);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Weekly puzzle '{}' could not be written: {}", world.id, error.what());
        m_writeFailed = true;
        return false;
    }
}

} // namespace authoring
