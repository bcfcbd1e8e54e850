#pragma once

#include "engine/io/Bytes.h"
#include "foundation/profile/FeatureRecords.h"
#include "foundation/profile/ProfileMeta.h"
#include "foundation/profile/ProfilePlayer.h"
#include "foundation/profile/ProfileProgress.h"
#include "foundation/profile/ProfileSettings.h"

#include <cstddef>
#include <filesystem>

namespace foundation {

/// All of the player's state. Whoever changes an entry then calls `Save`, which rewrites the whole file.
/// Its defaults come from the configuration, so it must not be touched before that is loaded.
class Profile {
public:
    static constexpr int FORMAT_VERSION = 1;
    /// A player's file holds some kilobytes; one beyond this is damaged, and is not read.
    static constexpr std::size_t MAX_FILE_SIZE = std::size_t{4} << 20;

    /// "profile.dat", or the same JSON in the clear as "profile.json".
    enum class Storage { ENCRYPTED, PLAIN };
    /// Why the last save failed, in the terms the player is told.
    enum class SaveFailure { NONE, DISK_FULL, NOT_WRITABLE, OTHER };

    /// The flag tells success.
    struct Events {
        engine::Event<> OnPreLoad;
        engine::Event<bool> OnPostLoad;
        engine::Event<> OnPreSave;
        engine::Event<bool> OnPostSave;
    };
    static Events& events() { return engine::Shared<Events>(); }
    static Profile& instance() { return engine::Shared<Profile>(); }

    /// Writes a fresh profile if there is none. A file that cannot be loaded is logged and moved aside, and the
    /// profile starts afresh, with the place of that copy in `meta().damagedCopy`.
    void Load(Storage storage = Storage::ENCRYPTED);
    /// All or nothing; a failure is logged, and the profile in memory is kept for the next save. `timestamp` is the
    /// current time unless given. True when written.
    bool Save(Storage storage = Storage::ENCRYPTED, std::optional<engine::DateTime> timestamp = {});
    /// Of the last save: `NONE` once one has succeeded.
    SaveFailure saveFailure() const { return m_saveFailure; }
    void Reset();

    ProfileMeta& meta() { return m_meta; }
    ProfileSettings& settings() { return m_settings; }
    ProfilePlayer& player() { return m_player; }
    ProfileProgress& progress() { return m_progress; }
    ProfileDailyPuzzle& dailyPuzzle() { return m_dailyPuzzle; }
    ProfileSubscription& subscription() { return m_subscription; }
    ProfileWeeklyPuzzle& weeklyPuzzle() { return m_weeklyPuzzle; }
    ProfileSegmentation& segmentation() { return m_segmentation; }
    ProfileTournament& tournament() { return m_tournament; }
    ProfileVersionUpdate& versionUpdate() { return m_versionUpdate; }
    ProfileWorldPackSale& worldPackSale() { return m_worldPackSale; }
    ProfileOfferWall& offerWall() { return m_offerWall; }

private:
    /// In the order of the file.
    std::array<ProfileEntry*, 12> entries();
    engine::Bytes Encode(Storage storage, engine::DateTime timestamp);

    ProfileMeta m_meta;
    ProfileSettings m_settings;
    ProfilePlayer m_player;
    ProfileProgress m_progress;
    ProfileDailyPuzzle m_dailyPuzzle;
    ProfileSubscription m_subscription;
    ProfileWeeklyPuzzle m_weeklyPuzzle;
    ProfileSegmentation m_segmentation;
    ProfileTournament m_tournament;
    ProfileVersionUpdate m_versionUpdate;
    ProfileWorldPackSale m_worldPackSale;
    ProfileOfferWall m_offerWall;
    /// A file that failed to load and is still in place; it must be moved aside before it may be written.
    std::filesystem::path m_damagedFile;
    SaveFailure m_saveFailure = SaveFailure::NONE;
};

} // namespace foundation
