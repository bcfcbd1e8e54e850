/*
 * Fills a message popup from its opener's parameters, working with whichever parts the template
 * has. `OnInit` binds the parts, `OnShow` sets texts and hides what has none, and a click closes
 * the popup with a result that depends on the button's name.
 */
#include "ui/popups/GenericPopup.h"

#include <algorithm>
#include <array>

namespace ui {

using namespace engine;

namespace {

/// The parameters that replace the template's texts.
constexpr std::array<std::string_view, 4> TEXTS{"title", "body", "confirm", "cancel"};

void ShowLabel(const Ref<Text>& label, bool visible, std::string_view text) {
    if (!label)
        return;
    label->object().SetActive(visible);
    label->SetText(text);
}

void ShowButton(const Ref<SceneObject>& button, std::string_view text) {
    if (!button)
        return;
    // A button without text is hidden, so an opener that replaces texts must name each button it
    // wants.
    button->SetActive(!text.empty());
    if (auto* label = button->GetComponentInChildren<Text>())
        label->SetText(text);
}

} // namespace

void GenericPopup::OnInit() {
    BindOptional(m_ribbon, "Ribbon");
    BindOptional(m_title, "Title");
    BindOptional(m_titleNoBody, "TitleNoBody");
    BindOptional(m_body, "Body");
    BindOptional(m_detail, "Detail");
    BindOptional(m_confirmButton, "ButtonConfirm");
    BindOptional(m_cancelButton, "ButtonCancel");
    BindOptional(m_closeButton, "ButtonClose");
}

void GenericPopup::OnShow(const Params&) {
    const Params& params = openerParams();
    if (m_detail) {
        // Switched off before the text is set, so that a path containing something like a tag
        // shows literally. The detail is handled ahead of the early return below, and so also
        // works with the template's own texts.
        m_detail->SetRichText(false);
        const auto detail = params.Get<std::string>("detail");
        ShowLabel(m_detail, !detail.empty(), detail);
    }
    // One key is enough to replace all four texts. With only "title" given, the ribbon, title,
    // body and both buttons hide, and `m_titleNoBody` carries the title.
    if (std::ranges::none_of(TEXTS, [&](std::string_view key) { return params.Contains(key); }))
        return;
    const auto title = params.Get<std::string>("title");
    const auto body = params.Get<std::string>("body");
    if (m_ribbon)
        m_ribbon->SetActive(!body.empty());
    ShowLabel(m_title, !body.empty(), title);
    ShowLabel(m_body, !body.empty(), body);
    ShowLabel(m_titleNoBody, body.empty(), title);
    ShowButton(m_confirmButton, params.Get<std::string>("confirm"));
    ShowButton(m_cancelButton, params.Get<std::string>("cancel"));
}

void GenericPopup::OnUpdate() {
    // Return confirms when there is no close button or `MapEscape` gives false.
    if (!(m_closeButton && MapEscape(Stroke::RELEASE, "ButtonClose")))
        MapKey(Key::RETURN, Stroke::RELEASE, "ButtonConfirm");
}

void GenericPopup::OnButtonClicked(std::string_view name) {
    Close(name == "CloseButton" || name == "CancelButton" || name == "ButtonCancel" || name == "ButtonClose",
          openerParams());
}

} // namespace ui
