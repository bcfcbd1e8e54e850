/*
 * Loads the deployment's settings from a JSON file into string members, guided by one table that
 * gives each key its member and its kind. Apply looks each key up, has Checked validate or
 * normalise the value, and stores it through the member pointer. Any failure becomes an exception
 * that names the file. Addresses that are still empty afterwards can be pointed at a built-in
 * server.
 */
#include "platform/Deployment.h"

#include "engine/Runtime.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/net/Url.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform {

using namespace engine;
namespace fs = std::filesystem;

namespace {

enum class Kind { TEXT, ADDRESS, FILE, KEY };

struct Setting {
    std::string_view key;
    std::string Deployment::*field;
    Kind kind = Kind::TEXT;
};

// A key missing from this table is refused by Apply, so a new setting needs a row here as well as
// a member. Rows without a kind are TEXT, which is stored unchecked.
constexpr auto SETTINGS = std::to_array<Setting>({
    {"contentServer", &Deployment::contentServer, Kind::ADDRESS},
    {"timeServer", &Deployment::timeServer, Kind::ADDRESS},
    {"collectServer", &Deployment::collectServer, Kind::ADDRESS},
    {"engageServer", &Deployment::engageServer, Kind::ADDRESS},
    {"caFile", &Deployment::caFile, Kind::FILE},
    {"profileKey", &Deployment::profileKey, Kind::KEY},
    {"applicationId", &Deployment::applicationId},
    {"analyticsEnvironmentKey", &Deployment::analyticsEnvironmentKey},
    {"attributionDeveloperKey", &Deployment::attributionDeveloperKey},
    {"offerWallAppId", &Deployment::offerWallAppId},
    {"offerWallSecurityToken", &Deployment::offerWallSecurityToken},
    {"supportAddress", &Deployment::supportAddress},
});

/// The message leaves the value out, since it may be a secret.
void Require(bool holds, std::string_view key, std::string_view problem) {
    if (!holds)
        throw std::runtime_error(fmt::format("{} {}", WriteJson(key), problem));
}

std::string Checked(const Setting& setting, std::string value, const fs::path& folder) {
    if (setting.kind == Kind::KEY) {
        // Unlike an address or a file, a key that is given may not be empty.
        Require(value.size() == 32 && value.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos,
                setting.key, "must be 32 hex digits");
    } else if (setting.kind == Kind::ADDRESS && !value.empty()) {
        Require(IsSecureUrl(value), setting.key, "must be an https:// address, or an http:// one on this machine");
        // Trailing slashes go, so an address ending in "/api//" is kept ending in "/api".
        value.erase(value.find_last_not_of('/') + 1);
    } else if (setting.kind == Kind::FILE && !value.empty()) {
        // A relative path is resolved against the folder of the settings file; an absolute one
        // replaces that folder.
        value = fs::absolute(folder / value);
        Require(fs::is_regular_file(value), setting.key, "names no file");
    }
    return value;
}

Json ReadObject(const fs::path& file) {
    Json values;
    try {
        values = ParseJson(ReadFile(file, Deployment::MAX_FILE_SIZE));
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text.
        throw std::runtime_error(fmt::format("malformed JSON at byte {}", error.byte));
    }
    if (!values.is_object())
        throw std::runtime_error("it must hold a JSON object");
    return values;
}

} // namespace

Deployment::Deployment() {
    // A failure here throws out of the constructor, so no Deployment exists without its settings
    // file having been read.
    Apply(runtime().resources().Locate(PATH));
}

void Deployment::Apply(const fs::path& file) {
    try {
        const Json values = ReadObject(file);
        // Only keys present in the file are assigned; the other members keep the values they had.
        for (const auto& [key, value] : values.items()) {
            const auto setting = std::ranges::find(SETTINGS, key, &Setting::key);
            // Has to come before the iterator is dereferenced below.
            Require(setting != SETTINGS.end(), key, "is not a setting");
            Require(value.is_string(), key, "must be a text");
            this->*setting->field = Checked(*setting, value.get<std::string>(), file.parent_path());
        }
    } catch (const std::exception& error) {
        // Also covers a file that cannot be read, so each of these errors tells which file was at
        // fault.
        throw std::runtime_error(fmt::format("bad settings file '{}': {}", file.string(), error.what()));
    }
}

bool Deployment::needsBuiltInServer() const {
    // One empty address is enough, even if the others are set.
    return std::ranges::any_of(SETTINGS, [this](const Setting& setting) {
        return setting.kind == Kind::ADDRESS && (this->*setting.field).empty();
    });
}

void Deployment::UseBuiltInServer(const std::string& address) {
    for (const Setting& setting : SETTINGS) {
        // Addresses that are already set stay: with only timeServer empty, only timeServer
        // changes. The given address is stored as it is, without passing through Checked.
        if (setting.kind == Kind::ADDRESS && (this->*setting.field).empty())
            this->*setting.field = address;
    }
}

} // namespace platform
