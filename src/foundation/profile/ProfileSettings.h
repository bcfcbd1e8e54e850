/*
 * Groups the player's choices into three records that are loaded, saved and reset together as one
 * entry. The same rule applies at both levels: without "settings" everything returns to its
 * defaults, and without "audio" inside it only the volumes do.
 */
#pragma once

#include "foundation/profile/ProfileEntry.h"

#include <array>

namespace foundation {

/// The player's choices.
struct ProfileSettings : ProfileEntry {
    struct General : ProfileRecord {
        /// Empty until one has been chosen.
        std::string language;
        // This default holds when the whole group is absent; a stored group that lacks the member
        // loads as false.
        bool notifications = true;

        std::string_view key() const override { return "general"; }
        void Reset() override { *this = {}; }

    private:
        std::vector<Field> fields() override;
    };

    struct Audio : ProfileRecord {
        float musicVolume = 1;
        float effectsVolume = 1;

        std::string_view key() const override { return "audio"; }
        void Reset() override { *this = {}; }

    private:
        std::vector<Field> fields() override;
    };

    struct Rating : ProfileRecord {
        int timesShown = 0;
        bool doNotAskAgain = false;
        bool rated = false;
        /// In local time.
        engine::DateTime lastRequested;

        std::string_view key() const override { return "rating"; }
        void Reset() override { *this = {}; }

    private:
        std::vector<Field> fields() override;
    };

    General general;
    Audio audio;
    Rating rating;

    std::string_view key() const override { return "settings"; }
    void Reset() override { *this = {}; }
    void Load(const engine::Json& data) override { LoadEach(entries(), data); }
    engine::Json Save(engine::DateTime timestamp) override;

private:
    // The pointers are made afresh on each call. Kept in a member, they would be copied by the
    // assignment in `Reset` and point into the temporary.
    std::array<ProfileEntry*, 3> entries() { return {&general, &audio, &rating}; }
};

} // namespace foundation
