#pragma once

#include "engine/time/TimeSpan.h"
#include "foundation/GameMode.h"
#include "foundation/managers/ManagerBase.h"
#include "puzzle/records/LevelProperties.h"
#include "puzzle/records/WorldProperties.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

namespace puzzle {

/// Knows which worlds exist and which level is being played, reads levels from their bundles, and moves the player's
/// progress on.
class LevelManager : public foundation::Manager<LevelManager> {
public:
    using Mode = foundation::GameMode;
    using Callback = std::function<void()>;

    /// Each names a world by its mode and id.
    struct Events {
        engine::Event<Mode, const std::string&> OnWorldUnlocked;
        engine::Event<Mode, const std::string&> OnWorldCompleted;
        /// With the number of levels that the player has completed.
        engine::Event<Mode, const std::string&, int> OnLevelUnlocked;
    };
    static Events& events() { return engine::Shared<Events>(); }

    static Mode ParseMode(std::string_view text) { return foundation::ParseMode(text); }

    void Init() override;

    /// In catalogue order. They never change after `Init`, so pointers to them stay good.
    const std::vector<WorldProperties>& GetWorlds(Mode mode) const { return m_worlds[static_cast<std::size_t>(mode)]; }
    const std::vector<WorldProperties>& worlds() const { return GetWorlds(m_mode); }
    /// Null for an id that the mode's catalogue does not have.
    const WorldProperties* GetWorld(Mode mode, std::string_view worldID) const;
    /// The catalogues are fixed, so this always refuses.
    bool AddWorld(Mode, std::string_view /*worldID*/, int /*levelCount*/) { return false; }

    Mode mode() const { return m_mode; }
    void SetMode(Mode mode) { m_mode = mode; }
    /// Null until one is chosen.
    const WorldProperties* world() const { return m_world; }
    void SetWorld(const WorldProperties* world) { m_world = world; }
    /// Null until one is read. The next level that is read replaces it, so copy it to keep it.
    const LevelProperties* level() const { return m_level ? &*m_level : nullptr; }
    bool hasLevel() const { return m_world && m_level; }
    /// The current level's picture, decoded as the level was read. A level whose picture is missing or damaged fails
    /// to load, except in the editor, where it may not have one yet; there this may be null.
    const std::shared_ptr<engine::Texture>& picture() const { return m_picture; }

    /// Makes a level of the current world the current level. That of a packed world is returned, after `onSuccess`;
    /// otherwise the result is null, and a callback follows the download. A level that is missing, damaged or
    /// unplayable reaches `onError` and changes nothing. An index outside the world is refused without any callback.
    const LevelProperties* LoadLevel(int index, Callback onSuccess = {}, Callback onError = {});
    /// The same after making a world current. An unknown world is refused.
    const LevelProperties* LoadLevel(Mode mode, std::string_view worldID, int index, Callback onSuccess = {},
                                     Callback onError = {});
    /// Null after the world's last level.
    const LevelProperties* LoadNextLevel();
    /// Stops a download; no callback follows.
    void CancelLoading();
    /// For the editor: files in a world's source folder below `root` are read before its bundle's. An empty path turns
    /// that off from the next level on.
    void SetSourceRoot(std::filesystem::path root) { m_sourceRoot = std::move(root); }

    /// Whether the current level was completed before; a daily one never is.
    bool IsCurrentLevelComplete() const;
    /// Records that the current level was solved. True for the first completion of a basic or premium level.
    bool UnlockNextLevel();
    /// Opens a locked world, if it is available.
    void UnlockWorld(Mode mode, std::string_view worldID);

private:
    struct Request {
        const WorldProperties* world = nullptr;
        int index = 0;
        Callback onSuccess;
        Callback onError;
    };

    void OnCreated() override { ReplaceInstance(); }
    void LoadWorlds(Mode mode, const engine::Json& catalog);
    /// Finished worlds give back the storage of their downloads.
    void TrimCachedWorlds() const;

    bool ReadRequestedLevel();
    void Answer(bool success) const;
    void Download();
    void OnAssetBundleLoaded(const std::string& bundle, int bytes, engine::TimeSpan duration);
    void OnAssetBundleError(const std::string& bundle, const std::string& error);
    void ReportDownload(std::string_view eventID, const engine::Json& details) const;

    /// Opens those that the player's stars have reached, and all premium and weekly ones.
    void UnlockWorlds();
    /// Moves the current world on by a level, and says whether that completed it.
    bool AdvanceProgress();

    std::array<std::vector<WorldProperties>, foundation::GAME_MODES.size()> m_worlds;
    Mode m_mode = Mode::BASIC;
    const WorldProperties* m_world = nullptr;
    std::optional<LevelProperties> m_level;
    std::shared_ptr<engine::Texture> m_picture;
    /// The bundle and the entry of `m_picture`, which the days of a week share.
    std::string m_pictureSource;
    /// The latest that was not refused.
    Request m_request;
    std::filesystem::path m_sourceRoot;
};

} // namespace puzzle
