#pragma once

#include "engine/text/Text.h"
#include "ui/tweens/Tweener.h"

#include <optional>

namespace authoring {

/// A short message that shows for a moment, until the tween on its object takes it away. A new one replaces it.
/// Its parts are named after its object: "…Text", "…Icon" and "…Detail", for a second line.
class EditorNotification : public engine::Component {
public:
    enum class Type { INFO, SUCCESS, WARNING, ERROR };

    /// `delay` is the seconds before the tween runs; by default they follow the type.
    void Show(std::string_view message, Type type, std::string_view detail = {}, std::optional<float> delay = {});

private:
    void OnCreated() override;

    engine::Ref<ui::Tweener> m_tweener;
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Text> m_icon;
    engine::Ref<engine::Text> m_detail;
};

} // namespace authoring
