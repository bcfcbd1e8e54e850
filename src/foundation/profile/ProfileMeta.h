#pragma once

#include "foundation/profile/ProfileEntry.h"

namespace foundation {

/// How often the game was started, when the profile was made and last saved, in UTC, and where a damaged one that it
/// replaced was kept.
class ProfileMeta : public ProfileRecord {
public:
    int sessions = 0;
    /// The copy of a damaged profile that was set aside for this one, until the player has been told of it.
    std::string damagedCopy;

    ProfileMeta();

    engine::DateTime createdTimestamp() const { return m_createdTimestamp; }
    engine::DateTime modifiedTimestamp() const { return m_modifiedTimestamp; }

    std::string_view key() const override { return "meta"; }
    void Reset() override { *this = {}; }
    engine::Json Save(engine::DateTime timestamp) override;

private:
    std::vector<Field> fields() override;

    engine::DateTime m_createdTimestamp;
    engine::DateTime m_modifiedTimestamp;
};

} // namespace foundation
