#pragma once

#include "foundation/GameMode.h"
#include "foundation/profile/ProfileEntry.h"

#include <array>
#include <deque>
#include <utility>

namespace foundation {

/// How far the player has come in every world met so far. Older formats are converted as they are loaded.
class ProfileProgress : public ProfileEntry {
public:
    static constexpr int VERSION = 5;

    enum class Status { LOCKED, UNLOCKED, COMPLETED };

    struct World {
        Status status = Status::LOCKED;
        /// The index of the level to play next; the level count once the world is completed.
        int level = 0;

        /// The status of one level.
        Status operator[](int levelIndex) const;
        bool operator==(const World&) const = default;
    };

    /// One mode's worlds by id, in the order they were added. Adding one leaves references to the others valid.
    class Mode {
    public:
        World* Find(std::string_view id);
        const World* Find(std::string_view id) const;
        /// A copy of the stored record, or a locked world.
        World Get(std::string_view id) const;
        /// The stored record; a locked one is added if there is none.
        World& GetOrAdd(std::string_view id);
        /// For an id that is not there yet, which the caller knows without a search.
        void Append(std::string_view id, World world) { m_worlds.emplace_back(id, world); }
        const std::deque<std::pair<std::string, World>>& worlds() const { return m_worlds; }

    private:
        std::deque<std::pair<std::string, World>> m_worlds;
    };

    ProfileProgress() { ProfileProgress::Reset(); }

    Mode& operator[](GameMode mode) { return m_modes[static_cast<std::size_t>(mode)]; }
    const Mode& operator[](GameMode mode) const { return m_modes[static_cast<std::size_t>(mode)]; }
    /// A copy of the stored record, or a locked world. To change one, use `progress[mode].GetOrAdd(id)`.
    World GetWorld(GameMode mode, std::string_view id) const { return (*this)[mode].Get(id); }
    Status GetLevelStatus(GameMode mode, std::string_view id, int levelIndex) const {
        return GetWorld(mode, id)[levelIndex];
    }

    static std::string_view EncodeStatus(Status status);
    /// Anything but exactly "unlocked" or "completed" is locked.
    static Status DecodeStatus(const engine::Json& value);

    std::string_view key() const override { return "progress"; }
    void Reset() override;
    void Load(const engine::Json& data) override;
    engine::Json Save(engine::DateTime timestamp) override;

private:
    std::array<Mode, GAME_MODES.size()> m_modes;
};

} // namespace foundation
