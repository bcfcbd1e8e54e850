#pragma once

#include "engine/core/Json.h"
#include "engine/time/DateTime.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace foundation {

/// One keyed piece of the profile. It starts at its defaults.
class ProfileEntry {
public:
    virtual ~ProfileEntry() = default;

    virtual std::string_view key() const = 0;
    virtual void Reset() = 0;
    /// A missing member reads as 0, false, empty or the earliest date, whatever its default. A bad date throws.
    virtual void Load(const engine::Json& data) = 0;
    virtual engine::Json Save(engine::DateTime timestamp) = 0;

    /// Loads each entry from the member under its key, and resets those that have none.
    static void LoadEach(std::span<ProfileEntry* const> entries, const engine::Json& data);
    static void SaveEach(std::span<ProfileEntry* const> entries, engine::DateTime timestamp, engine::Json& data);
};

/// An entry made of plain fields, which it lists once for both loading and saving.
class ProfileRecord : public ProfileEntry {
public:
    void Load(const engine::Json& data) override;
    engine::Json Save(engine::DateTime timestamp) override;

protected:
    struct Field {
        std::string_view key;
        std::variant<int*, float*, bool*, std::string*, engine::DateTime*> value;
    };

private:
    /// In the order of the file.
    virtual std::vector<Field> fields() = 0;
};

} // namespace foundation
