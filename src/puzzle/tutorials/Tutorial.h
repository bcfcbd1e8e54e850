#pragma once

#include "engine/scene/Component.h"

namespace ui {
class TweenPosition;
}

namespace puzzle {

class Level;

/// The base of the lessons that a level can name: a hand shows the next move until the player has made it.
class Tutorial : public engine::Component {
public:
    /// Makes the template at `path` and stretches it over `parent`. None, after logging why, when that is no tutorial.
    static Tutorial* Load(std::string_view path, engine::SceneObject& parent, Level& level);

    virtual void Init(Level& level) = 0;

protected:
    /// Shows the hand, and starts it on the way of a piece from its slot to its hint.
    static void Demonstrate(ui::TweenPosition& hand, const Level& level, int pieceIndex);
    /// Keeps that way up to date, as the board and the palette move with the window and the banner.
    static void Aim(ui::TweenPosition& hand, const Level& level, int pieceIndex);
};

} // namespace puzzle
