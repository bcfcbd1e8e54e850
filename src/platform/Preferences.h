#pragma once

#include "engine/core/Json.h"

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

/// Small texts that a tool remembers from one run to the next, in a file beside the profile.
/// The run's is `engine::Shared<Preferences>()`.
class Preferences {
public:
    /// Far more than a few folder names take.
    static constexpr std::size_t MAX_FILE_SIZE = std::size_t{64} << 10;

    /// Reads the file. One that is missing, damaged or too large counts as empty.
    Preferences();

    std::optional<std::string> GetString(const std::string& key) const;
    /// Saves at once; a failure is logged.
    void SetString(const std::string& key, const std::string& value);

private:
    engine::Json m_values = engine::Json::object();
};

} // namespace platform
