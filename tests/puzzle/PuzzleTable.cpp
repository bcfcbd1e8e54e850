/*
 * Builds the small game that the puzzle tests play on. Before the driver starts, a temporary
 * folder is filled with catalogs and bundles, links to the built resources are added, and the
 * configuration is put together. SetUp then loads configuration and profile, creates the managers
 * in the scene and instantiates one level object, which Open fills. A restart repeats SetUp on the
 * same folder, so files and the saved profile carry over while objects do not.
 */
#include "puzzle/PuzzleTable.h"

#include "engine/io/Archive.h"
#include "engine/io/ImageCodec.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "foundation/config/Config.h"
#include "foundation/online/AssetBundleManager.h"
#include "puzzle/worlds/DailyPuzzleManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/Folders.h"

namespace puzzle {

using namespace engine;
using namespace foundation;
namespace fs = std::filesystem;

namespace {

// The keys are flat strings with dots in them, not nested objects. Values given to the constructor
// replace these key by key.
constexpr std::string_view CONFIG = R"({
    "profile.initialCoins": 100, "profile.initialWorldIDs": ["first"],
    "game.hint.order": "largest", "game.hint.priceFirst": 10, "game.hint.priceSecond": 20, "game.hint.priceThird": 30,
    "dailyPuzzle.unlockStarThreshold": 2, "dailyPuzzle.silverDelay": 0.5, "dailyPuzzle.goldDelay": 2,
    "dailyPuzzle.bronzeCoinReward": 5, "dailyPuzzle.silverCoinReward": 15, "dailyPuzzle.goldCoinReward": 25})";

// Each mode becomes a folder with its own Levels.json. Records state only what differs from the
// defaults in WriteWorlds. The bundle "unserved" is written nowhere, while "remote" and
// "remoteDamaged" exist only under the served site.
constexpr std::string_view CATALOGS = R"({
    "Basic": [
        {"id": "first", "levels": 2, "available": true},
        {"id": "second", "levels": 2, "available": true, "starThreshold": 2},
        {"id": "withheld", "levels": 2, "starThreshold": 1},
        {"id": "sold", "levels": 2, "available": true, "productID": "worldSold"},
        {"id": "damaged", "levels": 12, "bundle": "damaged"},
        {"id": "remote", "levels": 2, "bundle": "remote", "embedded": false},
        {"id": "remoteDamaged", "levels": 1, "bundle": "remoteDamaged", "embedded": false},
        {"id": "unserved", "levels": 1, "bundle": "unserved", "embedded": false}],
    "Premium": [{"id": "premium", "levels": 1}],
    "Daily": [{"id": "bronze", "levels": 3}, {"id": "silver", "levels": 2}, {"id": "gold", "levels": 1}, {"id": "bare"},
              {"id": "platinum", "levels": 1}],
    "Weekly": [{"id": "week", "levels": 2}]})";

// Three equal levels are enough for the longest world that uses this bundle, "bronze".
Bytes SampleBundle() {
    Bitmap picture(256, 256);
    // With 256 pixels a side each coordinate fits a colour byte, so a pixel's colour tells its
    // place: red is x, and green falls from 255 in the first row to 0 in the last.
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            picture.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(255 - y), 255};
    }
    Archive::Entries entries{{"Picture.bytes", EncodePng(picture)}};
    for (int index = 0; index < 3; ++index)
        entries[LevelProperties::GetFileName(index)] = WriteJson(SampleLevel().Serialize());
    return Archive::Write(entries);
}

/// A different fault in every level; the last one's file is missing.
Bytes DamagedBundle() {
    // These two entries are counted when the loop below numbers its levels.
    Archive::Entries entries{{LevelProperties::GetFileName(0), "{not JSON"}, {"Broken.bytes", "not a picture"}};
    // Each of them cost time and memory when a level held 20,000.
    const Json crowded{{"pieces", Json::array({Json::object()})}};
    // The copies start with one empty piece, so that tooManyCells has a first piece to put its
    // offsets in.
    Json tooManyPieces = crowded, tooManyCells = crowded, overfullTray = crowded;
    tooManyPieces["pieces"] = Json(20'000, Json::object());
    tooManyCells["pieces"][0]["offsets"] = Json(20'000, "0,0");
    overfullTray["pieces"] = Json(60, {{"offsets", {"0,0", "1,0"}}});
    for (const Json& patch :
         {ParseJson(R"({"board": null})"), ParseJson(R"({"pieces": []})"),
          ParseJson(R"({"pieces": [{"board": "0,0"}]})"),
          ParseJson(R"({"pieces": [{"fake": true, "offsets": ["0,0"]}]})"), ParseJson(R"({"image": {"size": "a,b"}})"),
          ParseJson(R"({"image": {"path": "Absent"}})"), ParseJson(R"({"image": {"path": "Broken"}})"), tooManyPieces,
          tooManyCells, overfullTray}) {
        Json level = SampleLevel().Serialize();
        // A merge patch removes a key set to null, merges objects and replaces arrays whole. So
        // {"image": {"path": "Absent"}} keeps the picture's size, while any "pieces" patch
        // discards all the sample's pieces.
        level.merge_patch(patch);
        // The number is the count of entries so far. It starts at 2, so the ten patches take
        // indexes 2 to 11 and index 1 has no file, which makes up the twelve levels of the world
        // "damaged".
        entries.emplace(LevelProperties::GetFileName(static_cast<int>(entries.size())), WriteJson(level));
    }
    return Archive::Write(entries);
}

void WriteWorlds(const fs::path& folder) {
    const Json catalogs = ParseJson(CATALOGS);
    for (const auto& [mode, records] : catalogs.items()) {
        Json worlds = Json::array();
        // The defaults go in first and the record is laid over them: "first" keeps the bundle
        // "sample" and stays embedded, "remote" replaces both values.
        for (const Json& record : records)
            worlds.emplace_back(Json{{"bundle", "sample"}, {"embedded", true}}).update(record);
        WriteFile(folder / "resources/Levels" / mode / "Levels.json", WriteJson({{"worlds", worlds}}));
    }
    // Bundles written here are left out of resources, so they can only be had by download.
    const fs::path served = folder / "site/lumbrix/live/bundles/android";
    const Bytes sample = SampleBundle();
    WriteFile(folder / "resources/AssetBundles/sample", sample);
    WriteFile(folder / "resources/AssetBundles/damaged", DamagedBundle());
    WriteFile(served / "remote", sample);
    WriteFile(served / "remoteDamaged", DamagedBundle());
}

// The worlds must be written before the links are made. The loop skips names that already exist,
// which keeps Levels and AssetBundles as real folders here; through links, the writes would land
// in the build folder.
drive::Driver::Options Prepare(const fs::path& folder, const Json& config) {
    WriteWorlds(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(support::BuildFolder() / "resources")) {
        if (const fs::path link = folder / "resources" / entry.path().filename(); !fs::exists(link))
            fs::create_symlink(entry.path(), link);
    }
    Json overrides = ParseJson(CONFIG);
    overrides.update(config);
    return {.game = {.profileFolder = folder / "profile",
                     .resourceFolder = folder / "resources",
                     .configOverrides = overrides,
                     .firstScene = ""}};
}

} // namespace

LevelProperties SampleLevel() {
    LevelProperties level{.board = BoardProperties({5, 3}), .image = {"Picture", {-30, -40}, {440, 440}}};
    // Offsets are steps on the hexagonal grid, not plain differences. Piece 3 is anchored at {3,
    // 2}, and its offset {-1, -1} leads to {2, 2}, because odd columns lie half a row lower.
    level.pieces = {{.board = {0, 0}, .palette = {1, 2}, .tileOffsets = {{0, 0}, {0, 1}, {0, 2}}},
                    {.board = {1, 0}, .palette = {4, 2}, .tileOffsets = {{0, 0}, {0, 1}, {0, 2}}},
                    {.board = {2, 0}, .palette = {7, 2}, .tileOffsets = {{0, 0}, {0, 1}, {1, 1}, {1, 2}}},
                    {.board = {3, 2}, .palette = {12, 3}, .tileOffsets = {{0, 0}, {-1, -1}}},
                    {.board = {0, 0}, .palette = {15, 3}, .fake = true}};
    // Writes each real piece's index into the cells it covers at its own position: piece 1 writes
    // 1 into {1, 0}, {1, 1} and {1, 2}. The loop stops before the decoy, which therefore claims no
    // cell.
    for (int index = 0; index < DECOY; ++index) {
        for (const Vec2i& cell : level.pieces[index].GetCellsAt(level.pieces[index].board))
            level.board.SetCell(cell, index);
    }
    level.board.SetCell(LOCKED_CELL, BoardProperties::LOCKED_CELL);
    // No piece has the index 99, so the cell is part of the board without being anyone's goal.
    level.board.SetCell(SPARE_CELL, 99);
    return level;
}

// The temporary folder is the first base class, so it exists before Prepare fills it for the
// driver, and it outlives the driver on destruction.
PuzzleTable::PuzzleTable(const Json& config) : Driver(Prepare(path(), config)) {
    SetUp();
}

// SetUp points m_level and m_analytics at new objects. Levels and pieces fetched before a restart
// must be fetched again.
void PuzzleTable::Restart() {
    Driver::Restart();
    SetUp();
}

// The order matters. The configuration holds the profile's starting coins and worlds, so it is
// loaded first. The recorder is attached before the other managers and the level exist, so that it
// can hear what they report from their Init on.
void PuzzleTable::SetUp() {
    Config::instance().Load();
    Profile::instance().Load();

    SceneObject& root = runtime().scene().root();
    SceneObject& managers = root.CreateChild("Managers");
    managers.AddComponent<services::AnalyticsManager>().Init();
    m_analytics = support::AnalyticsRecorder::Attach();
    managers.AddComponent<AssetBundleManager>().Init();
    managers.AddComponent<LevelManager>().Init();
    managers.AddComponent<DailyPuzzleManager>().Init();
    m_level = Instantiate<Level>("Prefabs/Game/Level", root);
    m_level->Init();
}

// Meant for paths under Levels or AssetBundles, which are the table's own. Other top-level names
// can be links into the build folder.
void PuzzleTable::WriteResource(const std::string& resource, std::string_view data) const {
    WriteFile(path() / "resources" / resource, data);
}

// The loaded level is dereferenced unchecked, so the index must be one that "first" can load. One
// step is run before the test looks at the result.
void PuzzleTable::Open(int index, Level::LoadOptions options) {
    m_level->Load(*levels().LoadLevel(GameMode::BASIC, "first", index), options);
    Step();
}

} // namespace puzzle
