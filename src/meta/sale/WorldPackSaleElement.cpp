/*
 * Creates the sale banner and keeps it in step with WorldPackSaleManager. Create instantiates the
 * prefab and binds its parts. Refresh fills in worlds and prices or hides the object, and Update
 * compares the shown worlds with the sale to choose between moving the timer and a full refresh.
 */
#include "meta/sale/WorldPackSaleElement.h"

#include "engine/controls/Button.h"
#include "engine/templates/Instantiate.h"

namespace meta {

using namespace engine;

namespace {

constexpr std::string_view PRICE_FORMAT = R"(<size=90%><sprite="Coin" name="Coin"></size>{0})";

} // namespace

WorldPackSaleElement& WorldPackSaleElement::Create(SceneObject& parent, std::function<void()> clickCallback) {
    auto& element = Instantiate<WorldPackSaleElement>(PREFAB_PATH, parent);
    element.Init(std::move(clickCallback));
    return element;
}

void WorldPackSaleElement::Init(std::function<void()> clickCallback) {
    Bind(m_worldIcons, "WorldIcons");
    Bind(m_discountedPriceText, "DiscountedPriceText");
    Bind(m_fullPriceText, "FullPriceText");
    Bind(m_timerText, "TimerText");
    // An empty callback leaves the button without a listener.
    if (clickCallback)
        Listen(object().Require<Button>().OnClick, std::move(clickCallback));
}

void WorldPackSaleElement::Refresh() {
    const WorldPackSaleManager& sale = WorldPackSaleManager::instance();
    object().SetActive(sale.active());
    if (!sale.active())
        return;
    m_worldIcons->Show(sale.worlds().value());
    m_discountedPriceText->SetText(fmt::format(PRICE_FORMAT, sale.discountedPrice()));
    m_fullPriceText->SetText(std::to_string(sale.fullPrice()));
    UpdateTimer();
}

void WorldPackSaleElement::Update(const FrameTime&) {
    // Before the first Refresh the icons hold null worlds, which match no pack on sale, so this
    // also fills a new banner.
    if (m_worldIcons->onSale())
        UpdateTimer();
    else
        Refresh();
}

void WorldPackSaleElement::UpdateTimer() {
    m_timerText->Show(WorldPackSaleManager::instance().timeRemaining());
}

} // namespace meta
