#pragma once

#include "engine/text/Text.h"

namespace ui {

/// Colours what its object's label has between braces. Template key: "color".
class TextHighlight : public engine::Component {
public:
    /// Turns every "{" into a colour tag and every "}" into its end.
    static std::string GetString(std::string_view text, engine::Color32 color);
    static void Apply(engine::Text& label, std::string_view text, engine::Color32 color) {
        label.SetText(GetString(text, color));
    }

    /// Happens by itself whenever the component is enabled.
    void Apply();

private:
    void Configure(engine::Properties& properties) override;
    void OnEnabled() override { Apply(); }
    void Start() override { Apply(); }

    engine::Color32 m_color{255, 0, 0};
};

} // namespace ui
