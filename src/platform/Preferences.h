#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>

namespace platform {

/// Small texts that a tool remembers from one run to the next, in a file beside the profile.
/// The run's is `engine::Shared<Preferences>()`.
class Preferences {
public:
    /// Reads the file. One that is missing or damaged counts as empty.
    Preferences();

    std::optional<std::string> GetString(const std::string& key) const;
    /// Saves at once; a failure is logged.
    void SetString(const std::string& key, const std::string& value);

private:
    engine::Json m_values = engine::Json::object();
};

} // namespace platform
