/*
 * Brings a running game to the idle map or into a level by looking at the screen, making one move
 * and looking again. GoToMap and StartLevel each hand Repeat a move and a test for arrival; Repeat
 * owns the waiting, the limit on rounds and the failure. MoveOn chooses the tap: a known exit
 * first, then solving the level in play, then a random control. Apart from the random generator
 * nothing is remembered between rounds, so a search can begin on whatever screen is showing.
 */
#include "Wayfinder.h"

#include "drive/GameState.h"
#include "drive/Sight.h"
#include "engine/controls/Control.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "foundation/utils/Picks.h"
#include "meta/map/WorldSelectionScreen.h"
#include "meta/map/WorldSelectionScreenElement.h"
#include "puzzle/screen/GameScreen.h"
#include "ui/effects/Fader.h"
#include "ui/menus/ScreenManager.h"

using namespace engine;
using meta::WorldSelectionScreen;
using puzzle::GameScreen;

namespace journeys {
namespace {

// With 0.2 per round, Repeat advances the clock by 400 * 0.2 = 80 in total before it gives up.
constexpr int MAX_MOVES = 400;
constexpr double TIME_BETWEEN_MOVES = 0.2;

/// The ways out, the most direct first.
constexpr std::string_view EXITS[] = {"ButtonAdClose",       "ButtonSandboxCancel", "ButtonCancel",
                                      "ButtonClose",         "ButtonLater",         "ButtonCoinMultiplyCancel",
                                      "ButtonGetMoreCancel", "ButtonNext",          "ButtonClaim",
                                      "ButtonConfirm",       "ButtonAccept",        "ButtonBack"};

// The state of the screen counts only when no popup, fade or other business lies over it. The cast
// gives null for a screen of another type, which also ends in false.
template <typename Screen>
bool IsUncoveredIn(typename Screen::State wanted) {
    const drive::GameState state = drive::ReadGameState();
    if (state.screen.empty() || !state.popup.empty() || state.busy || ui::Fader::instance().object().active())
        return false;
    const auto* screen = dynamic_cast<const Screen*>(ui::ScreenManager::instance().GetCurrentScreen());
    return screen && screen->state() == wanted;
}

bool IsMapIdle() {
    return IsUncoveredIn<WorldSelectionScreen>(WorldSelectionScreen::State::IDLE);
}

} // namespace

std::vector<SceneObject*> UsableControls() {
    auto objects = drive::ShownObjects(runtime().scene().root());
    std::erase_if(objects, [](const SceneObject* object) {
        const auto* control = object->touchable() ? object->GetComponent<Control>() : nullptr;
        return !control || !control->usable();
    });
    return objects;
}

bool IsLevelInPlay() {
    return IsUncoveredIn<GameScreen>(GameScreen::State::GAME_ON);
}

void Wayfinder::GoToMap() {
    Repeat([this] { MoveOn(); }, IsMapIdle, "the idle map");
}

void Wayfinder::StartLevel(const std::function<void()>& onMap) {
    // onMap runs each time the map is found idle, just before the tap on a world, so it runs again
    // if that tap leads back to the map.
    const auto move = [&] {
        if (!IsMapIdle())
            return MoveOn();
        if (onMap)
            onMap();
        TapOpenWorld();
    };
    Repeat(move, IsLevelInPlay, "a level");
}

void Wayfinder::Repeat(const std::function<void()>& move, const std::function<bool()>& arrived, std::string_view goal) {
    // A requested quit ends the loop just as the limit does, and both lead to the exception below.
    for (int moves = 0; moves < MAX_MOVES && !m_game.runtime().quitRequested(); ++moves) {
        m_game.clock().Advance(TIME_BETWEEN_MOVES);
        // The second frame brings out a prompt that was waiting for the first.
        m_game.Step(2);
        // Arrival is tested before moving, so a game that already stands at the goal is stepped
        // but not tapped.
        if (arrived())
            return;
        move();
    }
    const drive::GameState state = drive::ReadGameState();
    throw std::runtime_error(
        fmt::format("found no way to {} from the screen \"{}\", popup \"{}\"", goal, state.screen, state.popup));
}

void Wayfinder::MoveOn() {
    auto controls = UsableControls();
    // Tells whether a tap was made. A wanted control without a tap point is passed over, so a
    // later one that matches still gets its chance.
    const auto tapFirst = [&](const auto& wanted) {
        for (SceneObject* control : controls) {
            if (const auto point = wanted(*control) ? drive::FindTapPoint(*control) : std::nullopt) {
                m_game.TapAt(*point);
                return true;
            }
        }
        return false;
    };
    // The names form the outer loop, so their order decides and not that of the controls: with
    // ButtonClaim and ButtonClose both shown, ButtonClose is tapped.
    for (const std::string_view exit : EXITS) {
        if (tapFirst([&](const SceneObject& control) { return control.name() == exit; }))
            return;
    }
    // The first levels have no way back.
    if (IsLevelInPlay()) {
        if (m_game.CanTap("ButtonReset"))
            m_game.Tap("ButtonReset");
        return m_game.Solve();
    }
    // A hand that points at something, or a choice without a way to decline.
    foundation::Utils::Shuffle(controls, m_random);
    // If this finds nothing to tap either, the round passes without a move and Repeat waits and
    // looks again.
    tapFirst([](const SceneObject& control) { return control.name() != "ButtonSettings"; });
}

void Wayfinder::TapOpenWorld() {
    for (auto* tile : runtime().scene().FindAll<meta::WorldSelectionScreenElement>()) {
        if (tile->progress().status == foundation::ProfileProgress::Status::UNLOCKED)
            return m_game.Tap(tile->object());
    }
    throw std::runtime_error("the map has no world to play");
}

} // namespace journeys
