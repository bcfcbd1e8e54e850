/*
 * Holds the preferences as one JSON object in memory, read from disk once at construction. Lookups
 * use that copy, and each SetString writes the whole object back.
 */
#include "platform/Preferences.h"

#include "engine/Runtime.h"
#include "engine/io/Files.h"

namespace platform {

using namespace engine;

namespace {

std::filesystem::path FilePath() {
    return runtime().dataFolder() / "preferences.json";
}

} // namespace

Preferences::Preferences() {
    try {
        // Any other top-level value, such as an array, is ignored, so m_values stays the object
        // that the lookups by key rely on.
        if (Json values = ParseJson(ReadFile(FilePath(), MAX_FILE_SIZE)); values.is_object())
            m_values = std::move(values);
    } catch (const std::exception& error) {
        Log::Debug("Starting without preferences: {}", error.what());
    }
}

std::optional<std::string> Preferences::GetString(const std::string& key) const {
    const auto value = m_values.find(key);
    if (value == m_values.end() || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    m_values[key] = value;
    Log::CatchErrors("Could not save the preferences", [&] { WriteFile(FilePath(), WriteJson(m_values, 2)); });
}

} // namespace platform
