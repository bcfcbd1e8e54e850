/*
 * Lets a monkey play on from each saved game and checks that the ledger stays right and that there
 * is a way back into a level. The fixture adds moves that blind tapping would hardly make:
 * solving, dragging a piece and opening a reminder. For recovery the Wayfinder goes to the map and
 * then into a level, and its exception is what reveals a game that is stuck.
 */
#include "../Scale.h"
#include "../Wayfinder.h"
#include "Ledger.h"
#include "Monkey.h"
#include "SavedGames.h"
#include "engine/scene/Scene.h"
#include "foundation/utils/Picks.h"
#include "platform/notifications/NotificationScheduler.h"
#include "puzzle/board/Board.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace puzzle;
using namespace support;

namespace journeys {
namespace {

constexpr int GAME_STEPS = 2000;

class GameMonkey : public testing::TestWithParam<SavedGame> {
protected:
    GameMonkey() {
        GetParam().Enter(game);
        monkey.Learn(30, [this] { Play("solve", [this](Level&) { Solve(); }); });
        monkey.Learn(30, [this] { Play("place a piece", [this](Level& level) { PlaceAnyPiece(level); }); });
        monkey.Learn(2, [this] { OpenReminder(); });
        monkey.Shun("quitConfirmation", "ButtonConfirm");
        monkey.check = [this] { ledger.Check(); };
        monkey.recover = [this] {
            wayfinder.GoToMap();
            wayfinder.StartLevel();
        };
    }

    // Runs while the game member is being initialised, so it may use only what is declared above
    // that member: the seed, the server and the ledger.
    GameSetup Start() {
        GameSetup setup = GetParam().setup;
        setup.seed = seed;
        setup.prepare = [this](Runtime&) {
            server.Attach();
            ledger.Attach();
        };
        return setup;
    }

    /// A move must succeed, unless something comes to cover the level.
    void Play(std::string_view what, const std::function<void(Level&)>& move) {
        if (!IsLevelInPlay())
            return;
        monkey.LetGo();
        monkey.Note(what);
        try {
            // This frame may bring up something that covers the level, so the level is looked at
            // again before the move.
            game.Step();
            if (IsLevelInPlay())
                move(*runtime().scene().FindFirst<Level>());
        } catch (const std::runtime_error&) {
            // The failure is forgiven only if the level is no longer open to moves. Otherwise the
            // move itself went wrong and the exception goes on.
            if (IsLevelInPlay())
                throw;
        }
    }

    void Solve() {
        // Earlier random moves may have left pieces on the board, so they are cleared first where
        // the button can be tapped.
        if (game.CanTap("ButtonReset"))
            game.Tap("ButtonReset");
        game.Solve();
    }

    void PlaceAnyPiece(const Level& level) {
        Random& random = monkey.random();
        const Piece& piece = **foundation::Utils::GetRandomElement(level.pieces(), random);
        const Vec2i anywhere{random.Range(0, level.board().width()), random.Range(0, level.board().height())};
        // About half the drags go to the place the piece's properties name, so that levels make
        // progress; the rest go to a random cell and may well not fit.
        game.DragPiece(piece.index(), random.Value() < 0.5f ? piece.properties().board : anywhere);
    }

    void OpenReminder() {
        monkey.Note("open a reminder");
        Shared<platform::NotificationScheduler>().OnOpened.Raise({.userInfo = {{"name", "comeBack"}, {"reward", 10}}});
    }

    // The order matters: Start needs the first three members, and the wayfinder and the monkey
    // need the finished game.
    const int seed = ScaleSetting("LUMBRIX_MONKEY_SEED", 1);
    FickleServer server;
    Ledger ledger;
    TestGame game{Start()};
    Wayfinder wayfinder{game};
    Monkey monkey{game, server, seed};
};

TEST_P(GameMonkey, BreaksNothingAndIsNeverStuck) {
    monkey.Run(ScaleSetting("LUMBRIX_MONKEY_STEPS", GAME_STEPS));
}

// Every saved game becomes a test of its own, named after it, so a failure shows where the monkey
// started.
INSTANTIATE_TEST_SUITE_P(From, GameMonkey, testing::ValuesIn(SavedGames()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace journeys
