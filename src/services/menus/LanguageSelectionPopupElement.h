/*
 * Declares a language button that keeps no flag for being selected: the state lives in which of
 * its two containers is active, and is read back from there.
 */
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace services {

/// The button of one language, labelled in that language.
class LanguageSelectionPopupElement : public engine::Component {
public:
    using ClickCallback = std::function<void(const std::string& languageID)>;

    static constexpr std::string_view PREFAB_PATH = "Prefabs/UI/Elements/LanguageSelectionPopupElement";

    static LanguageSelectionPopupElement& Create(engine::SceneObject& parent, std::string languageID,
                                                 ClickCallback clickCallback);
    /// Also names the object after the language's id.
    void Init(std::string languageID, ClickCallback clickCallback);

    const std::string& languageID() const { return m_languageID; }
    // Valid only after Init, which binds the container.
    bool selected() const { return m_selectedContainer->active(); }
    void SetSelected(bool selected);

private:
    // A click hands the callback a reference to this string, so a receiver that may outlive the
    // element has to copy it.
    std::string m_languageID;
    engine::Ref<engine::SceneObject> m_selectedContainer;
    engine::Ref<engine::SceneObject> m_unselectedContainer;
};

} // namespace services
