/*
 * Reads an index of languages, loads the string files of one of them and answers lookups by id
 * from the loaded map. Init reads the index first, since both the choice of a language and
 * LoadLanguage depend on it. LoadLanguage then replaces texts, id and locale before it tells the
 * listeners.
 */
#include "foundation/strings/StringManager.h"

#include "engine/text/Locale.h"
#include "foundation/config/JSONUtils.h"
#include "foundation/profile/Profile.h"

#include <strings.h>

namespace foundation {

using namespace engine;
using namespace JSONUtils;

namespace {

std::string WithLineBreaks(std::string text) {
    // Looks for a backslash followed by an n. Erasing the backslash leaves the n in its place,
    // where it is overwritten with a line feed.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.erase(at, 1)[at] = '\n';
    return text;
}

} // namespace

void StringManager::Init() {
    try {
        ReadIndex();
        // A reference into the profile: an empty setting is filled in there with the system's
        // language, while a fallback to the default language below does not change it.
        std::string& chosen = Profile::instance().settings().general.language;
        if (chosen.empty())
            chosen = SystemLanguageID();
        SetInitialized(LoadLanguage(chosen) || LoadLanguage(defaultLanguageID()));
    } catch (const std::exception& error) {
        Log::Warning("[StringManager] Failed to load string index from '{}' ({})", PATH, error.what());
    }
}

void StringManager::ReadIndex() {
    m_languageIDs.clear();
    m_languages.clear();
    const Json index = LoadResource(PATH);
    for (const auto& [id, language] : Members(Member(index, "languages"))) {
        m_languageIDs.push_back(id);
        m_languages[id] = {.id = AsText(Member(language, "id")),
                           .nativeName = AsText(Member(language, "nativeName")),
                           .systemLanguageName = AsText(Member(language, "systemLanguageName")),
                           .paths = AsTexts(Member(language, "files"))};
    }
    // Init catches this, logs it and so skips SetInitialized.
    if (m_languageIDs.empty())
        throw std::runtime_error("it lists no language");
}

std::string StringManager::SystemLanguageID() const {
    const std::string systemName = Shared<Locale>().languageName();
    for (const std::string& id : m_languageIDs) {
        if (strcasecmp(GetLanguage(id)->systemLanguageName.c_str(), systemName.c_str()) == 0)
            return id;
    }
    return defaultLanguageID();
}

bool StringManager::LoadLanguage(std::string id) {
    m_strings.clear();
    const Language* language = GetLanguage(id);
    if (!language)
        return false;
    // The files go into one map in order, so a later file overrides an id of an earlier one. A
    // file that fails is logged, and the language still counts as loaded.
    for (const std::string& path : language->paths)
        ReadStrings(path);
    m_currentLanguageID = std::move(id);
    const Locale& device = Shared<Locale>();
    m_locale = device.language() == m_currentLanguageID ? device : Locale(m_currentLanguageID);
    // Raised last, because listeners such as LocalizedText look up their texts at once and need
    // the new map.
    events().OnLanguageChanged.Raise(m_currentLanguageID);
    return true;
}

void StringManager::ReadStrings(const std::string& path) {
    try {
        const Json file = LoadResource(path);
        for (const auto& [id, text] : Members(file))
            m_strings[id] = WithLineBreaks(AsText(text));
    } catch (const std::exception& error) {
        Log::Warning("Failed to load strings from '{}' ({})", path, error.what());
    }
}

auto StringManager::GetLanguage(std::string_view id) const -> const Language* {
    const auto found = m_languages.find(id);
    return id.empty() || found == m_languages.end() ? nullptr : &found->second;
}

std::optional<std::string> StringManager::GetString(std::string_view id) const {
    const auto found = m_strings.find(id);
    return id.empty() || found == m_strings.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> StringManager::Format(std::string_view id, std::span<const FormatArgument> arguments) const {
    const auto pattern = m_strings.find(id);
    if (id.empty() || pattern == m_strings.end())
        return std::nullopt;
    return CompositeFormat(pattern->second, arguments, m_locale);
}

} // namespace foundation
