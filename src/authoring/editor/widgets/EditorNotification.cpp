#include "authoring/editor/widgets/EditorNotification.h"

#include <array>

namespace authoring {

using namespace engine;

namespace {

struct Look {
    std::string_view glyph;
    Color32 color;
    float delay;
};

/// By type.
constexpr std::array<Look, 4> LOOKS{{{"", WHITE, 1},
                                     {"\uf058", {76, 175, 80, 255}, 1},
                                     {"\uf071", {255, 235, 59, 255}, 2.5f},
                                     {"\uf06a", {244, 67, 54, 255}, 2.5f}}};
/// Makes room for the icon.
constexpr float TEXT_SHIFT = 40;

} // namespace

void EditorNotification::OnCreated() {
    Bind(m_tweener);
    Bind(m_text, object().name() + "Text");
    Bind(m_icon, object().name() + "Icon");
    Bind(m_detail, object().name() + "Detail");
}

void EditorNotification::Show(std::string_view message, Type type, std::string_view detail,
                              std::optional<float> delay) {
    const Look& look = LOOKS[static_cast<std::size_t>(type)];
    m_icon->object().SetActive(!look.glyph.empty());
    m_icon->SetText(look.glyph);
    m_icon->SetColor(look.color);
    m_text->object().SetAnchoredPosition({look.glyph.empty() ? 0 : TEXT_SHIFT, 0});
    m_text->SetText(message);
    m_detail->object().SetActive(!detail.empty());
    m_detail->SetText(detail);

    m_tweener->settings().initialDelay = delay.value_or(look.delay);
    m_tweener->Animate(0);
    m_tweener->Play();
}

} // namespace authoring
