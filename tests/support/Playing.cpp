/*
 * Steps that play through levels by running the game's frames until a condition holds and then
 * tapping by name. Most build on WaitForPlay, which accepts both ordinary play and the hint
 * tutorial. OpenLevel ends with the level in play, and WinLevel can follow it directly.
 */
#include "support/Playing.h"

#include "engine/scene/Scene.h"
#include "puzzle/screen/GameScreen.h"
#include "puzzle/worlds/LevelManager.h"
#include "ui/menus/ScreenManager.h"

namespace support {

using puzzle::GameScreen;

namespace {

constexpr double SETTLE_TIME = 0.35;
constexpr double VIDEO_DURATION = 3.5;

// False also while the scene has no game screen, so it can be polled during loading.
bool IsGameScreenIn(TestGame& game, GameScreen::State state) {
    const GameScreen* screen = game.runtime().scene().FindFirst<GameScreen>();
    return screen && screen->state() == state;
}

} // namespace

void TapWhenReady(TestGame& game, std::string_view button) {
    game.WaitUntil([&] { return game.CanTap(button); }, button);
    game.Wait(SETTLE_TIME);
    game.Tap(button);
}

void WaitForPlay(TestGame& game) {
    game.WaitUntil(
        [&] {
            return IsGameScreenIn(game, GameScreen::State::GAME_ON) ||
                   IsGameScreenIn(game, GameScreen::State::HINT_TUTORIAL);
        },
        "the level to be in play");
    // The hint tutorial starts on the first frame of play.
    game.Step();
}

void OpenLevel(TestGame& game, foundation::GameMode mode, std::string_view worldID, int index) {
    // Empty while loading, then true or false. The callbacks hold a reference to it, so the wait
    // below must see one of them called before this function returns.
    std::optional<bool> loaded;
    puzzle::LevelManager::instance().LoadLevel(
        mode, worldID, index, [&] { loaded = true; }, [&] { loaded = false; });
    game.WaitUntil([&] { return loaded.has_value(); }, "the level to load");
    if (!*loaded)
        throw std::runtime_error(fmt::format("could not load level {} of \"{}\"", index, worldID));
    ui::ScreenManager::instance().Close();
    ui::ScreenManager::instance().SetScreen("game");
    WaitForPlay(game);
}

void WinLevel(TestGame& game) {
    WaitForPlay(game);
    // The tutorial wants its hint taken before the level is solved.
    if (IsGameScreenIn(game, GameScreen::State::HINT_TUTORIAL))
        TapWhenReady(game, "ButtonHint");
    game.Solve();
    game.Key("Escape");
    game.Wait(SETTLE_TIME);
    // The coin offer does not follow every level, so it is checked for once, after the panel has
    // had time to settle.
    if (game.CanTap("ButtonCoinMultiplyCancel")) {
        game.Tap("ButtonCoinMultiplyCancel");
        game.Key("Escape");
    }
    TapWhenReady(game, "ButtonNext");
}

void WatchVideo(TestGame& game) {
    // The close button is tapped without a further check, so this wait has to outlast the video.
    game.Wait(VIDEO_DURATION);
    game.Tap("ButtonAdClose");
    game.WaitUntil([&] { return !game.state().busy; }, "the video to close");
}

} // namespace support
