/*
 * Holds the level's hints in the order in which they are given out. `Load` rebuilds the list for
 * the current pieces and sorts it by the order that `Init` read from the configuration, so `Init`
 * must run first. `FindNext` then picks the hint for `CanShow` and `ShowNext`, and the count of
 * paid hints sets the price.
 */
#include "puzzle/hints/Hints.h"

#include "engine/Runtime.h"
#include "foundation/config/Config.h"
#include "foundation/utils/Picks.h"
#include "foundation/utils/Text.h"
#include "puzzle/hints/HintPiece.h"
#include "puzzle/pieces/Piece.h"

#include <algorithm>

namespace puzzle {

using namespace engine;
using namespace foundation;

Hints::Order Hints::ParseOrder(std::string_view text) {
    const std::string word = Utils::NormalizedString(text);
    if (word == "smallest")
        return Order::SMALLEST;
    // Any other word falls back to `LARGEST`.
    return word == "random" ? Order::RANDOM : Order::LARGEST;
}

void Hints::Init() {
    Config& config = Config::instance();
    m_price = {config.GetAmount("game.hint.priceFirst", 0), config.GetAmount("game.hint.priceSecond", 0),
               config.GetAmount("game.hint.priceThird", 0)};
    m_order = ParseOrder(config.GetValue<std::string>("game.hint.order"));
}

void Hints::Load(Board& board, std::span<const Ref<Piece>> pieces, Palette& palette,
                 const PieceVisual::Picture& picture) {
    m_shownCount = 0;
    for (const auto& hint : std::exchange(m_hintPieces, {})) {
        // Until the end of the frame it would go on looking for a slot that is gone.
        hint->object().SetActive(false);
        hint->object().Destroy();
    }
    for (const auto& piece : pieces) {
        if (!piece->fake())
            m_hintPieces.emplace_back(HintPiece::Create(object(), *piece, board, palette, picture));
    }
    Sort();
}

// The sorts are stable, so pieces of equal size keep their level order: cell counts 3, 5, 3 give
// 5, 3, 3 with the first piece before the third.
void Hints::Sort() {
    const auto cellCount = [](const Ref<HintPiece>& hint) { return hint->piece().tiles().size(); };
    if (m_order == Order::RANDOM)
        Utils::Shuffle(m_hintPieces, runtime().random());
    else if (m_order == Order::SMALLEST)
        std::ranges::stable_sort(m_hintPieces, std::less{}, cellCount);
    else
        std::ranges::stable_sort(m_hintPieces, std::greater{}, cellCount);
}

HintPiece* Hints::Find(int index) const {
    return index >= 0 && index < std::ssize(m_hintPieces) ? m_hintPieces[index].get() : nullptr;
}

HintPiece* Hints::FindNext() const {
    // `shown` is also true for `HIDDEN`, so a hint once given is not sold again when its piece is
    // moved away.
    const auto next = std::ranges::find_if(
        m_hintPieces, [](const Ref<HintPiece>& hint) { return !hint->shown() && !hint->piece().isInCorrectPose(); });
    return next == m_hintPieces.end() ? nullptr : next->get();
}

void Hints::ShowNext(bool free, bool animate) {
    if (HintPiece* hint = FindNext()) {
        hint->Show(animate);
        if (!free)
            ++m_shownCount;
    }
}

int Hints::price() const {
    // Paid counts 0, 1 and 2 give the three prices, and from 2 on the third one stays.
    return m_price[std::min<std::size_t>(m_shownCount, m_price.size() - 1)];
}

void Hints::Show(int index) {
    if (HintPiece* hint = Find(index))
        hint->Show(false);
}

Vec2 Hints::GetPosition(int index) const {
    const HintPiece* hint = Find(index);
    return hint ? hint->position() : Vec2(0);
}

void Hints::Hide() {
    // The hints are `INACTIVE` again, so `FindNext` can give them once more; the paid count stays.
    for (const auto& hint : m_hintPieces)
        hint->Hide();
}

} // namespace puzzle
