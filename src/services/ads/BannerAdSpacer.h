#pragma once

#include "engine/scene/Component.h"

namespace services {

/// Lifts the bottom edge of its stretched object clear of the band at the foot of the canvas while the banner or the
/// notice of a failed save shows there. Template key: "offset".
class BannerAdSpacer : public engine::Component {
public:
    bool visible() const { return m_visible; }
    void SetVisible(bool visible);

private:
    void Configure(engine::Properties& properties) override;
    void OnEnabled() override;
    void Update(const engine::FrameTime&) override { FollowBanner(); }
    void FollowBanner();

    float m_offset = 130;
    bool m_visible = false;
};

} // namespace services
