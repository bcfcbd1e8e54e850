/*
 * Builds one element for each language the string manager knows, and marks the current one. A
 * click reports the choice, loads the language, saves it and refreshes the marks.
 */
#include "services/menus/LanguageSelectionPopup.h"

#include "foundation/profile/Profile.h"
#include "foundation/strings/StringManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace services {

using namespace engine;
using namespace foundation;

void LanguageSelectionPopup::OnInit() {
    SceneObject& container = object().Get("ButtonsContainer");
    const auto onClick = std::bind_front(&LanguageSelectionPopup::OnLanguageSelected, this);
    for (const std::string& languageID : StringManager::instance().languageIDs())
        m_elements.emplace_back(LanguageSelectionPopupElement::Create(container, languageID, onClick));
}

void LanguageSelectionPopup::Refresh() {
    for (const auto& element : m_elements)
        element->SetSelected(element->languageID() == StringManager::instance().currentLanguageID());
}

void LanguageSelectionPopup::OnLanguageSelected(const std::string& languageID) {
    AnalyticsManager::instance().ReportEvent("options", {{"option", "language"}, {"action", languageID}});
    StringManager::instance().LoadLanguage(languageID);
    // Stores the language now in force, not the clicked id, so the profile agrees with the manager
    // even if the two differ. Both this and `Refresh` read the current language, so `LoadLanguage`
    // has to come first.
    Profile::instance().settings().general.language = StringManager::instance().currentLanguageID();
    Profile::instance().Save();
    Refresh();
}

} // namespace services
