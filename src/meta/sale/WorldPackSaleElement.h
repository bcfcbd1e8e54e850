#pragma once

#include "engine/text/Text.h"
#include "meta/sale/WorldPackIcons.h"
#include "ui/widgets/CountdownText.h"

namespace meta {

/// The sale's banner among the map's tiles: its worlds, both prices and the time left. It hides when the sale ends.
class WorldPackSaleElement : public engine::Component {
public:
    static constexpr std::string_view PREFAB_PATH = "Prefabs/UI/Elements/WorldPackSaleElement";

    static WorldPackSaleElement& Create(engine::SceneObject& parent, std::function<void()> clickCallback);

    void Refresh();

private:
    void Init(std::function<void()> clickCallback);
    void Update(const engine::FrameTime& time) override;
    void UpdateTimer();

    engine::Ref<WorldPackIcons> m_worldIcons;
    engine::Ref<engine::Text> m_discountedPriceText;
    engine::Ref<engine::Text> m_fullPriceText;
    engine::Ref<ui::CountdownText> m_timerText;
};

} // namespace meta
