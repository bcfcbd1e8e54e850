#pragma once

#include "engine/text/Text.h"
#include "ui/menus/Popup.h"

namespace ui {

/// The message popup. It shows its template as it stands, or the texts in the parameters "title", "body", "confirm"
/// and "cancel". The parameter "detail", such as a file's path, goes into "Detail" as it is, never read as markup, and
/// that part hides without one. A close or cancel button ends it cancelled, any other confirmed; the result is the
/// opener's parameters. Its parts, each optional: "Title" (on a "Ribbon"), "TitleNoBody", "Body", "Detail",
/// "ButtonConfirm", "ButtonCancel", "ButtonClose".
class GenericPopup : public Popup {
private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(std::string_view name) override;

    engine::Ref<engine::SceneObject> m_ribbon;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_titleNoBody;
    engine::Ref<engine::Text> m_body;
    engine::Ref<engine::Text> m_detail;
    engine::Ref<engine::SceneObject> m_confirmButton;
    engine::Ref<engine::SceneObject> m_cancelButton;
    engine::Ref<engine::SceneObject> m_closeButton;
};

} // namespace ui
