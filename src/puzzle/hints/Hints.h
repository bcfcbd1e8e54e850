#pragma once

#include "puzzle/mesh/PieceVisual.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace puzzle {

class Board;
class HintPiece;
class Palette;
class Piece;

/// The hints of a level, one for each real piece: which comes next, and at what price.
class Hints : public engine::Component {
public:
    enum class Order { LARGEST, SMALLEST, RANDOM };

    static Order ParseOrder(std::string_view text);

    void Init();
    void Load(Board& board, std::span<const engine::Ref<Piece>> pieces, Palette& palette,
              const PieceVisual::Picture& picture);

    /// Whether a piece that lies wrongly still has a hint to give.
    bool CanShow() const { return FindNext() != nullptr; }
    void ShowNext(bool free, bool animate);
    /// Of the next paid hint.
    int price() const;

    /// These two take a place in the order of the hints. Outside it they give nothing and the zero point.
    void Show(int index);
    engine::Vec2 GetPosition(int index) const;
    void Hide();

private:
    HintPiece* Find(int index) const;
    HintPiece* FindNext() const;
    void Sort();

    std::vector<engine::Ref<HintPiece>> m_hintPieces;
    std::array<int, 3> m_price{};
    /// Free ones do not count.
    int m_shownCount = 0;
    Order m_order = Order::LARGEST;
};

} // namespace puzzle
