#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "tournament/rules/TournamentPlayer.h"

#include <functional>

namespace engine {
struct Sprite;
}

namespace tournament {

/// One row of the standings. Only the player's own reacts to a click.
/// Template keys, all sprites: "backgroundUser", "backgroundOther", "rankBackgroundUser", "rankBackgroundOther".
class TournamentListElement : public engine::Component, public engine::PressHandler {
public:
    using ClickCallback = std::function<void(TournamentListElement&)>;

    static TournamentListElement& Create(engine::SceneObject& parent, TournamentPlayer player, ClickCallback callback);

    const TournamentPlayer& player() const { return m_player; }

private:
    void Configure(engine::Properties& properties) override;
    void Init(TournamentPlayer player, ClickCallback callback);
    void OnPointerClick(const engine::PointerEvent& event) override;

    TournamentPlayer m_player;
    ClickCallback m_clickCallback;
    const engine::Sprite* m_backgroundUser = nullptr;
    const engine::Sprite* m_backgroundOther = nullptr;
    const engine::Sprite* m_rankBackgroundUser = nullptr;
    const engine::Sprite* m_rankBackgroundOther = nullptr;
};

} // namespace tournament
