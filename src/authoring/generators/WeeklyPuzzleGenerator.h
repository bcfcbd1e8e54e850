#pragma once

#include "engine/core/Random.h"
#include "puzzle/records/LevelProperties.h"
#include "puzzle/records/WorldProperties.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace authoring {

/// Cuts a week's picture into seven levels, and rewrites a week in another order of days. A week's level files are
/// replaced all together or not at all; every failure is logged and answered with false.
class WeeklyPuzzleGenerator {
public:
    using Week = std::vector<puzzle::LevelProperties>;
    /// Gives the level of that index of the world being reordered, or nothing when it cannot be had at once.
    using LevelReader = std::function<std::optional<puzzle::LevelProperties>(int index)>;

    /// About one partition in thirty makes a week.
    static constexpr int MAX_GENERATION_ITERATIONS = 100;

    /// The worlds' `sourcePath`s lie below `dataFolder`. `random` must outlive the generator.
    WeeklyPuzzleGenerator(std::filesystem::path dataFolder, engine::Random& random)
        : m_dataFolder(std::move(dataFolder)), m_random(random) {}

    /// One partition, made into levels by region number. Nothing when some region does not make a level.
    static std::optional<Week> TryWeek(const std::string& worldID, const std::string& pictureName,
                                       engine::Random& random);
    /// Smallest region first.
    static void SortBySize(Week& week);

    /// Tries at least one partition, and writes the first week that comes of them.
    bool Generate(const puzzle::WorldProperties& world, const std::string& pictureName,
                  int maxIterations = MAX_GENERATION_ITERATIONS);
    bool RandomizePieceOrder(const puzzle::WorldProperties& world, const LevelReader& readLevel);
    bool SortPieceOrder(const puzzle::WorldProperties& world, const LevelReader& readLevel);
    /// Whether the last of those three failed because the files could not be written.
    bool writeFailed() const { return m_writeFailed; }

private:
    bool Write(const puzzle::WorldProperties& world, const Week& week);

    std::filesystem::path m_dataFolder;
    engine::Random& m_random;
    bool m_writeFailed = false;
};

} // namespace authoring
