#pragma once

#include "foundation/profile/ProfileEntry.h"

namespace foundation {

/// How often the game was started, and when the profile was made and last saved, in UTC.
class ProfileMeta : public ProfileRecord {
public:
    int sessions = 0;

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
