#pragma once

#include "ui/menus/Popup.h"

namespace authoring {

/// A popup that does nothing, on which to try out a template.
class DebugPopup : public ui::Popup {
    void OnInit() override {}
    void OnShow(const ui::Params&) override {}
    void OnButtonClicked(std::string_view) override {}
};

} // namespace authoring
