/*
 * Draws a pack's worlds onto numbered images and keeps the pack, so that onSale can compare it
 * with the manager's current one.
 */
#include "meta/sale/WorldPackIcons.h"

#include "meta/map/WorldOffer.h"

namespace meta {

void WorldPackIcons::OnCreated() {
    for (std::size_t i = 0; i < m_icons.size(); ++i)
        Bind(m_icons[i], fmt::format("WorldIcon{}", i));
}

// No entry of the pack may be null.
void WorldPackIcons::Show(const WorldPackSaleManager::Pack& worlds) {
    m_worlds = worlds;
    for (std::size_t i = 0; i < m_icons.size(); ++i)
        ShowWorldIcon(*m_icons[i], *worlds[i]);
}

bool WorldPackIcons::onSale() const {
    const WorldPackSaleManager& sale = WorldPackSaleManager::instance();
    return sale.active() && sale.worlds() == m_worlds;
}

} // namespace meta
