#pragma once

#include "engine/text/Text.h"

namespace ui {

/// Cuts the text of its object's label short, with an ellipsis, when it is too wide. Template key: "maxWidth" (500).
class TextWidthLimit : public engine::Component {
public:
    float maxWidth() const { return m_maxWidth; }
    void SetMaxWidth(float width);

private:
    void Configure(engine::Properties& properties) override;
    void OnCreated() override { Bind(m_label); }
    void LateUpdate(const engine::FrameTime& time) override;
    void Refresh();

    float m_maxWidth = 500;
    engine::Ref<engine::Text> m_label;
    std::string m_checkedText;
};

} // namespace ui
