#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace support {

/// An array of the lines of "analytics.jsonl" or its like; empty if there is no such file. Unlike the game's own JSON,
/// it compares equal whatever the order of the keys.
inline nlohmann::json ReadEvents(const std::filesystem::path& file) {
    auto events = nlohmann::json::array();
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
        events.push_back(nlohmann::json::parse(line));
    return events;
}

/// An array of the parameters of those with that name.
inline nlohmann::json ReadEvents(const std::filesystem::path& file, const std::string& name) {
    auto parameters = nlohmann::json::array();
    for (const auto& event : ReadEvents(file)) {
        if (event["eventName"] == name)
            parameters.push_back(event["eventParams"]);
    }
    return parameters;
}

} // namespace support
