/*
 * Loads one catalogue of worlds per game mode, opens the worlds the player may enter, and then
 * serves single levels from them. A load request is checked, stored in `m_request` and answered
 * through its callbacks: at once for an embedded world, or after a download for the others. Both
 * paths meet in `ReadRequestedLevel`, which replaces the current level and picture when everything
 * about the new level is good. A win goes through `UnlockNextLevel`, which advances the profile's
 * progress and stars, opens further worlds, raises the events and saves.
 */
#include "puzzle/worlds/LevelManager.h"

#include "engine/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "foundation/config/JSONUtils.h"
#include "foundation/online/AssetBundleManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Numbers.h"
#include "puzzle/worlds/BasicWorldSeller.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Reports.h"

#include <algorithm>
#include <stdexcept>

namespace puzzle {

using namespace engine;
using namespace foundation;

namespace {

using Status = ProfileProgress::Status;

struct Catalog {
    GameMode mode;
    std::string_view name;
    std::string_view path;
};

// Each row carries its own mode, so the order here decides just the order of loading. The array's
// size is tied to `GAME_MODES`, so a new mode needs a row of its own.
constexpr std::array<Catalog, GAME_MODES.size()> CATALOGS{{{GameMode::BASIC, "BASIC", "Levels/Basic/Levels.json"},
                                                           {GameMode::PREMIUM, "PREMIUM", "Levels/Premium/Levels.json"},
                                                           {GameMode::DAILY, "DAILY", "Levels/Daily/Levels.json"},
                                                           {GameMode::WEEKLY, "WEEKLY", "Levels/Weekly/Levels.json"}}};

// Adds a record for a world that the profile does not know yet, so even a lookup can change the
// profile.
ProfileProgress::World& ProgressOf(GameMode mode, const WorldProperties& world) {
    return Profile::instance().progress()[mode].GetOrAdd(world.id);
}

/// False unless it was locked.
bool Open(ProfileProgress::World& progress) {
    if (progress.status != Status::LOCKED)
        return false;
    // Opening also sets the level back to 0, so the world starts at its first level.
    progress = {Status::UNLOCKED, 0};
    return true;
}

// Throws the reason as a fragment that `ReadRequestedLevel` puts at the end of its log line.
void RequirePlayable(const LevelProperties& level) {
    const auto isPlayable = [&](Vec2i cell) { return level.board.IsPlayable(cell); };
    if (std::ranges::none_of(level.board.GetCells(), isPlayable))
        throw std::runtime_error("it has no board");
    // Also true for an empty list, so a level without any pieces is refused like one that has
    // nothing but fake ones.
    if (std::ranges::all_of(level.pieces, &PieceProperties::fake))
        throw std::runtime_error("it has no pieces");
    if (std::ranges::any_of(level.pieces, [](const PieceProperties& piece) { return piece.tileOffsets.empty(); }))
        throw std::runtime_error("a piece has no cells");
}

} // namespace

void LevelManager::Init() {
    for (const Catalog& catalog : CATALOGS) {
        // Each catalogue has its own try block, so a broken one costs its own mode's remaining
        // worlds and the other modes still load.
        try {
            LoadWorlds(catalog.mode, runtime().resources().ReadJson(catalog.path));
        } catch (const std::exception& error) {
            Log::Warning("[LevelManager] Failed to load levels for mode '{}': {}", catalog.name, error.what());
        }
    }
    try {
        UnlockWorlds();
        TrimCachedWorlds();
    } catch (const std::exception& error) {
        Log::Warning("[LevelManager] {}", error.what());
    }
    Provide<services::WorldSeller>(std::make_shared<BasicWorldSeller>());
    SetInitialized();
}

// A bad record or a repeated id ends the loading of this catalogue by throwing; the worlds added
// before it stay.
void LevelManager::LoadWorlds(Mode mode, const Json& catalog) {
    auto& worlds = m_worlds[static_cast<std::size_t>(mode)];
    for (const Json& record : JSONUtils::Elements(JSONUtils::Member(catalog, "worlds"))) {
        WorldProperties world = WorldProperties::Deserialize(record);
        if (GetWorld(mode, world.id))
            throw std::runtime_error(fmt::format("the world \"{}\" is listed twice", world.id));
        // Taken before the world is added, so the first one gets 0 and the index matches its place
        // in the vector.
        world.index = static_cast<int>(worlds.size());
        ProgressOf(mode, worlds.emplace_back(std::move(world)));
    }
}

void LevelManager::TrimCachedWorlds() const {
    for (const Mode mode : GAME_MODES) {
        for (const WorldProperties& world : GetWorlds(mode)) {
            // Embedded worlds are passed over, since their bundles are not downloaded.
            if (!world.embedded && ProgressOf(mode, world).status == Status::COMPLETED)
                AssetBundleManager::instance().ClearCache(world.bundle);
        }
    }
}

// The result points into the mode's vector, which can still move its elements while `LoadWorlds`
// is adding to it. Keep such pointers only once `Init` is done.
const WorldProperties* LevelManager::GetWorld(Mode mode, std::string_view worldID) const {
    const auto& worlds = GetWorlds(mode);
    const auto world = std::ranges::find(worlds, worldID, &WorldProperties::id);
    return worldID.empty() || world == worlds.end() ? nullptr : &*world;
}

const LevelProperties* LevelManager::LoadLevel(Mode mode, std::string_view worldID, int index, Callback onSuccess,
                                               Callback onError) {
    const WorldProperties* world = GetWorld(mode, worldID);
    if (!world)
        return nullptr;
    // The world becomes current before the index is checked, so it stays current even if the level
    // is then refused or cannot be read.
    m_mode = mode;
    m_world = world;
    return LoadLevel(index, std::move(onSuccess), std::move(onError));
}

const LevelProperties* LevelManager::LoadLevel(int index, Callback onSuccess, Callback onError) {
    // With a `levelCount` of 10, index 9 is accepted and 10 refused. This check comes before
    // `m_request` is touched, so a refused call leaves a pending download and its callbacks in
    // place.
    if (!m_world || index < 0 || index >= m_world->levelCount)
        return nullptr;
    m_request = {m_world, index, std::move(onSuccess), std::move(onError)};
    // An empty root is passed on as it is, because joining it to `sourcePath` would give a
    // relative folder instead of turning the source files off.
    AssetBundleManager::instance().SetSourceFolder(m_sourceRoot.empty() ? m_sourceRoot
                                                                        : m_sourceRoot / m_world->sourcePath);
    if (!m_world->embedded) {
        Download();
        return nullptr;
    }
    AssetBundleManager::instance().LoadEmbeddedBundle(m_world->bundle);
    const bool success = ReadRequestedLevel();
    Answer(success);
    // Read after the callback, so if `onSuccess` has loaded another level in turn, that one is
    // returned.
    return success ? level() : nullptr;
}

// Relies on the range check in `LoadLevel` to stop at the end of the world. The result is also
// null when the world has to be downloaded first.
const LevelProperties* LevelManager::LoadNextLevel() {
    return m_level ? LoadLevel(m_level->index + 1) : nullptr;
}

// Works on local values and assigns the members last, once nothing more can fail, so a bad level
// leaves the one being played intact together with its picture.
bool LevelManager::ReadRequestedLevel() {
    const std::string file = LevelProperties::GetFileName(m_request.index);
    try {
        const std::optional<Json> json = AssetBundleManager::instance().LoadJSON(file);
        if (!json)
            throw std::runtime_error("it is missing or unreadable");
        LevelProperties level = LevelProperties::Deserialize(*json);
        RequirePlayable(level);
        level.index = m_request.index;
        // The editor reads its pictures afresh, since the author may just have replaced one.
        const bool authoring = !m_sourceRoot.empty();
        // The bundle is part of the key because two bundles may use the same path for different
        // pictures.
        std::string pictureSource = fmt::format("{}/{}", m_request.world->bundle, level.image.path);
        std::shared_ptr<Texture> picture = pictureSource == m_pictureSource && !authoring
                                               ? m_picture
                                               : AssetBundleManager::instance().LoadImage(level.image.path);
        if (!picture && !authoring)
            throw std::runtime_error(fmt::format("its picture '{}' is missing or damaged", level.image.path));
        m_level = std::move(level);
        m_picture = std::move(picture);
        m_pictureSource = std::move(pictureSource);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("[LevelManager] Failed to load '{}' of world '{}': {}", file, m_request.world->id, error.what());
        return false;
    }
}

void LevelManager::Answer(bool success) const {
    // A copy, since the callback may well make the next request.
    if (const Callback callback = success ? m_request.onSuccess : m_request.onError)
        callback();
}

void LevelManager::Download() {
    const auto onLoaded = [this](const std::string& bundle, const Archive&, int bytes, TimeSpan duration) {
        OnAssetBundleLoaded(bundle, bytes, duration);
    };
    const auto onError = [this](const std::string& bundle, const std::string& error) {
        OnAssetBundleError(bundle, error);
    };
    AssetBundleManager::instance().LoadExternalBundle(m_world->bundle, Guarded(onLoaded), {}, Guarded(onError));
}

void LevelManager::OnAssetBundleLoaded(const std::string& bundle, int bytes, TimeSpan duration) {
    // A download that finishes after another world was requested is dropped here, so it cannot
    // answer the newer request.
    if (bundle != m_request.world->bundle)
        return;
    const bool success = ReadRequestedLevel();
    if (bytes > 0) {
        // Reported before the answer, since the callback may change the mode and world that the
        // report names. A duration of 1500000 microseconds is sent as 1500.
        ReportDownload("worldDownloadCompleted",
                       {{"downloadedBytes", bytes}, {"durationMilliseconds", duration.totalMicroseconds() / 1000}});
    }
    // Otherwise every retry would meet the same damaged copy.
    if (!success)
        AssetBundleManager::instance().ClearCache(bundle);
    Answer(success);
}

void LevelManager::OnAssetBundleError(const std::string& bundle, const std::string& error) {
    // Comes before the comparison below, so the failure of a bundle that is no longer wanted is
    // reported too.
    ReportDownload("worldDownloadFailed", {{"errorMessage", error}});
    if (bundle != m_request.world->bundle)
        return;
    // What an author has saved needs no bundle.
    Answer(AssetBundleManager::instance().HasSourceFile(LevelProperties::GetFileName(m_request.index)) &&
           ReadRequestedLevel());
}

void LevelManager::CancelLoading() {
    ReportDownload("worldDownloadFailed", {{"errorMessage", "Canceled by user"}});
    AssetBundleManager::instance().CancelLoading();
}

void LevelManager::ReportDownload(std::string_view eventID, const Json& details) const {
    Json parameters =
        services::WithBalances({{"worldType", ModeName(m_mode)}, {"worldName", m_world ? m_world->id : ""}});
    parameters.update(details);
    services::AnalyticsManager::instance().ReportEvent(eventID, std::move(parameters));
}

void LevelManager::UnlockWorlds() {
    const int stars = Profile::instance().player().stars();
    for (const Mode mode : GAME_MODES) {
        const bool byStars = mode == Mode::BASIC || mode == Mode::DAILY;
        for (const WorldProperties& world : GetWorlds(mode)) {
            // With a threshold of 10, 9 stars leave the world locked and 10 open it. A threshold
            // below 1 means that stars do not open it.
            const bool earned = world.available && world.starThreshold >= 1 && stars >= world.starThreshold;
            // `Open` changes the record, so it must come last, after the test of the stars. It is
            // false for a world that is already open, which keeps repeated calls from raising the
            // event again.
            if ((byStars && !earned) || !Open(ProgressOf(mode, world)))
                continue;
            events().OnWorldUnlocked.Raise(mode, world.id);
            if (byStars) {
                services::AnalyticsManager::instance().ReportEvent(
                    "featureUnlocked", {{"featureType", "world"}, {"featureName", world.id}});
            }
        }
    }
}

void LevelManager::UnlockWorld(Mode mode, std::string_view worldID) {
    const WorldProperties* world = GetWorld(mode, worldID);
    if (!world || !world->available || !Open(ProgressOf(mode, *world)))
        return;
    // Saved before the event, so listeners find the unlock already stored.
    Profile::instance().Save();
    events().OnWorldUnlocked.Raise(mode, world->id);
}

bool LevelManager::IsCurrentLevelComplete() const {
    return hasLevel() && m_mode != Mode::DAILY &&
           Profile::instance().progress().GetLevelStatus(m_mode, m_world->id, m_level->index) == Status::COMPLETED;
}

// Replaying a completed basic or premium level stops here and earns no star. Daily and weekly wins
// are recorded each time, though the result is false for them.
bool LevelManager::UnlockNextLevel() {
    const bool normal = m_mode == Mode::BASIC || m_mode == Mode::PREMIUM;
    if (!hasLevel() || (normal && IsCurrentLevelComplete()))
        return false;

    // Listeners may save, so everything that the win changes is in place before any of them hears of it.
    const bool worldCompleted = AdvanceProgress();
    ProfilePlayer& player = Profile::instance().player();
    player.AddLevelCompleted();
    player.AddStars(1);
    // Comes after `AddStars`, so the star of this very win counts: at 9 stars, it opens a world
    // with a threshold of 10.
    UnlockWorlds();
    if (worldCompleted)
        events().OnWorldCompleted.Raise(m_mode, m_world->id);
    else if (normal)
        events().OnLevelUnlocked.Raise(m_mode, m_world->id, player.levelsCompleted());
    Profile::instance().Save();
    return normal;
}

bool LevelManager::AdvanceProgress() {
    ProfileProgress::World& progress = ProgressOf(m_mode, *m_world);
    Utils::Increment(progress.level);
    if (m_mode == Mode::DAILY) {
        // Daily levels go round: with 7 levels, winning the one at 6 gives 7, which becomes 0. The
        // lower bound of 1 keeps an empty world from causing a division by zero.
        progress.level %= std::max(m_world->levelCount, 1);
        return false;
    }
    if (m_mode == Mode::WEEKLY) {
        Profile::instance().weeklyPuzzle().lastLevelCompleted = runtime().clock().now();
        // A purchased unlock is used up by the win.
        Profile::instance().weeklyPuzzle().levelUnlockPurchased = DateTime::Min();
    }
    // `level` counts the levels won, so in a world of 20 the step from 19 to 20 completes it.
    // Weekly worlds get here as well.
    if (progress.level < m_world->levelCount)
        return false;
    progress.status = Status::COMPLETED;
    return true;
}

} // namespace puzzle
