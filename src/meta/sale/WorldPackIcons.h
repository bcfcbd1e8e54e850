#pragma once

#include "engine/canvas/Image.h"
#include "meta/sale/WorldPackSaleManager.h"

namespace meta {

/// The pictures of a pack's worlds, on the parts "WorldIcon0" and so on.
class WorldPackIcons : public engine::Component {
public:
    void Show(const WorldPackSaleManager::Pack& worlds);
    /// Whether the sale that is on is still that of the worlds shown.
    bool onSale() const;

private:
    void OnCreated() override;

    WorldPackSaleManager::Pack m_worlds{};
    std::array<engine::Ref<engine::Image>, WorldPackSaleManager::WORLDS_PER_PACK> m_icons;
};

} // namespace meta
