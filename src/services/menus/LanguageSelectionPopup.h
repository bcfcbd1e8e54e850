#pragma once

#include "services/menus/LanguageSelectionPopupElement.h"
#include "ui/menus/Popup.h"

#include <vector>

namespace services {

/// Lists the languages. A choice takes effect at once, and the popup stays open.
class LanguageSelectionPopup : public ui::Popup {
private:
    void OnInit() override;
    void OnShow(const ui::Params&) override { Refresh(); }
    void OnUpdate() override { MapEscape(Stroke::RELEASE, "ButtonClose"); }
    void OnButtonClicked(std::string_view) override { Close(true); }

    void Refresh();
    void OnLanguageSelected(const std::string& languageID);

    std::vector<engine::Ref<LanguageSelectionPopupElement>> m_elements;
};

} // namespace services
