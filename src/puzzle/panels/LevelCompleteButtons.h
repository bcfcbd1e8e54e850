#pragma once

#include "engine/scene/Component.h"

namespace puzzle {

/// The two extras beside the level-complete panel's "ButtonNext": sharing the picture and buying ad removal.
class LevelCompleteButtons : public engine::Component {
public:
    void Share() const;
    void PurchaseAdRemoval();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void RefreshRemoveAdsButton();

    engine::Ref<engine::SceneObject> m_buttonShare;
    engine::Ref<engine::SceneObject> m_buttonRemoveAds;
};

} // namespace puzzle
