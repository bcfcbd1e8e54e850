/*
 * Builds one language's button from a prefab, writes the language's own name on it and passes
 * clicks on together with its id. Create is the way in: it instantiates the prefab under the
 * parent and runs Init at once. Init binds the two state containers before it calls SetSelected,
 * which goes through both, so each new element starts out unselected.
 */
#include "services/menus/LanguageSelectionPopupElement.h"

#include "engine/controls/Button.h"
#include "engine/templates/Instantiate.h"
#include "engine/text/Text.h"
#include "foundation/strings/StringManager.h"

namespace services {

using namespace engine;
using namespace foundation;

LanguageSelectionPopupElement& LanguageSelectionPopupElement::Create(SceneObject& parent, std::string languageID,
                                                                     ClickCallback clickCallback) {
    auto& element = Instantiate<LanguageSelectionPopupElement>(PREFAB_PATH, parent);
    element.Init(std::move(languageID), std::move(clickCallback));
    return element;
}

void LanguageSelectionPopupElement::Init(std::string languageID, ClickCallback clickCallback) {
    m_languageID = std::move(languageID);
    object().SetName(m_languageID);
    Bind(m_selectedContainer, "Selected");
    Bind(m_unselectedContainer, "Unselected");
    // All texts below the object get the same name. The id must be one that GetLanguage knows,
    // since its result is dereferenced.
    for (Text* label : object().GetComponentsInChildren<Text>())
        label->SetText(StringManager::instance().GetLanguage(m_languageID)->nativeName);
    // The callback must not be empty: calling an empty std::function throws at the click.
    Listen(object().Require<Button>().OnClick, [this, onClick = std::move(clickCallback)] { onClick(m_languageID); });
    SetSelected(false);
}

void LanguageSelectionPopupElement::SetSelected(bool selected) {
    m_selectedContainer->SetActive(selected);
    m_unselectedContainer->SetActive(!selected);
}

} // namespace services
