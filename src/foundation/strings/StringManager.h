#pragma once

#include "engine/text/Locale.h"
#include "foundation/managers/ManagerBase.h"
#include "foundation/strings/CompositeFormat.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace foundation {

/// The texts the player reads, by id, in the current language.
class StringManager : public Manager<StringManager> {
public:
    static constexpr std::string_view PATH = "JSON/Strings/Strings.json";

    struct Language {
        std::string id;
        std::string nativeName;
        /// In English, as the system reports it.
        std::string systemLanguageName;
        std::vector<std::string> paths;
    };

    struct Events {
        /// With the new language's id, once its texts are loaded.
        engine::Event<const std::string&> OnLanguageChanged;
    };
    static Events& events() { return engine::Shared<Events>(); }

    /// Loads the profile's language, or else the system's, or else the first of the index.
    void Init() override;

    std::optional<std::string> GetString(std::string_view id) const;
    /// The text with its placeholders filled; see `CompositeFormat`.
    template <typename... Args>
    std::optional<std::string> FormatString(std::string_view id, const Args&... args) const {
        return Format(id, std::array<FormatArgument, sizeof...(Args)>{args...});
    }

    /// Leaves the profile alone. An unknown id gives false, and leaves no texts.
    bool LoadLanguage(std::string id);
    const Language* GetLanguage(std::string_view id) const;
    const std::vector<std::string>& languageIDs() const { return m_languageIDs; }
    std::string defaultLanguageID() const { return m_languageIDs.empty() ? "" : m_languageIDs.front(); }
    const std::string& currentLanguageID() const { return m_currentLanguageID; }
    /// How the current language writes numbers: the device's way when it speaks that language, else the language's.
    const engine::Locale& locale() const { return m_locale; }

private:
    std::optional<std::string> Format(std::string_view id, std::span<const FormatArgument> arguments) const;
    void ReadIndex();
    void ReadStrings(const std::string& path);
    std::string SystemLanguageID() const;

    std::vector<std::string> m_languageIDs;
    std::map<std::string, Language, std::less<>> m_languages;
    std::string m_currentLanguageID;
    engine::Locale m_locale;
    std::map<std::string, std::string, std::less<>> m_strings;
};

/// The text of an id, with its placeholders filled if there are arguments; empty where there is no such text.
template <typename... Args>
std::string Localize(std::string_view id, const Args&... args) {
    const StringManager* strings = StringManager::FindInstance();
    if (!strings)
        return {};
    return (sizeof...(Args) == 0 ? strings->GetString(id) : strings->FormatString(id, args...)).value_or("");
}

} // namespace foundation
