#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace ui {

/// A nine-sliced image that grows from one edge. The template places it, sized or stretched, as the full bar.
/// Template keys: "direction" ("leftToRight", "rightToLeft", "topToBottom" or "bottomToTop"), "initialFill".
class SlicedProgressBar : public engine::Component {
public:
    enum class FillDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP };

    float fillAmount() const { return m_fill; }
    /// Clamped to 0..1.
    void SetFillAmount(float fill);
    void SetAlpha(float alpha);

private:
    void Configure(engine::Properties& properties) override;
    void Start() override { SetFillAmount(m_fill); }
    void Init();
    int axis() const;
    /// The share of the rectangle, along the axis, at which the bar is pinned.
    float pinnedEdge() const;

    FillDirection m_fillDirection = FillDirection::LEFT_TO_RIGHT;
    float m_fill = 0;
    std::optional<engine::Placement> m_fullPlacement;
};

} // namespace ui
