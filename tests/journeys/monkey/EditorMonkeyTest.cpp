/*
 * Lets a monkey loose on the level editor and checks that the levels it saves are real puzzles.
 * The fixture teaches it two actions of the editor, choosing a picture and pressing a digit.
 * Whenever the monkey calls for recovery, the saved files are checked and the editor moves on to
 * another level; the test checks the files once more after the run.
 */
#include "../Scale.h"
#include "Monkey.h"
#include "support/LogWatch.h"
#include "support/TestEditor.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace puzzle;
namespace fs = std::filesystem;

namespace journeys {
namespace {

constexpr int USUAL_EDITOR_STEPS = 1500;
constexpr int MAX_ESCAPES = 10;

class EditorMonkey : public testing::Test {
protected:
    EditorMonkey() {
        support::AllowWarning("Weekly puzzle generation failed");
        // Attach takes the clock of the current run, so it has to wait until the editor member
        // exists. The prepare hook repeats it for a run that loads later.
        server.Attach();
        editor.options().prepare = [this](Runtime&) { server.Attach(); };
        monkey.Learn(2, [this] {
            monkey.Note("have a picture ready for the file dialog");
            editor.ChoosePicture({200, 80, 40, 255});
        });
        monkey.Learn(60, [this] {
            const std::string key = std::to_string(monkey.random().Range(1, 5));
            monkey.Note("press " + key);
            editor.Key(key);
        });
        monkey.Shun("levelEditor", "Escape");
        monkey.Shun("levelEditor", "ButtonClose");
        monkey.recover = [this] {
            CheckSavedLevels();
            StepToNextLevel();
        };
    }

    /// Whatever was saved must be a puzzle: its real pieces cover the board exactly.
    void CheckSavedLevels() const {
        // Given an error code, the iterator of a missing folder equals the end, so the loop is
        // skipped instead of throwing before anything was saved.
        std::error_code noFolderYet;
        for (const auto& file : fs::recursive_directory_iterator(editor.dataFolder, noFolderYet)) {
            if (!file.path().filename().string().starts_with("Level"))
                continue;
            const LevelProperties level = editor.ReadLevel(file.path());
            std::vector<Vec2i> covered;
            for (const PieceProperties& piece : level.pieces) {
                if (!piece.fake)
                    std::ranges::copy(piece.GetCellsAt(piece.board), std::back_inserter(covered));
            }
            // Overlaps, gaps and cells off the board all fail: pieces of 2 and 3 cells cannot
            // match a board of 4. Two empty lists would match, hence the first condition.
            EXPECT_TRUE(!covered.empty() && std::ranges::is_permutation(covered, level.board.GetCells())) << file;
        }
    }

    void StepToNextLevel() {
        editor.WaitForScreen("levelEditor");
        // The limit keeps a popup that will not close from holding the loop forever.
        for (int i = 0; i < MAX_ESCAPES && !editor.state().popup.empty(); ++i) {
            editor.Key("Escape");
            editor.Wait(0.5);
        }
        editor.Step(2);
        // A picture still being converted takes real time, for which the driver's frames do not wait.
        editor.WaitForConversion();
        // Read before the key is pressed, since a changed name is the sign that the other level
        // has arrived.
        const std::string before = editor.TextOf("LevelName");
        editor.Key("PageUp");
        editor.WaitUntil([&] { return editor.TextOf("LevelName") != before; }, "the next level");
    }

    // The monkey is built from the other two, so it has to be declared after them.
    FickleServer server;
    support::TestEditor editor;
    Monkey monkey{editor, server, ScaleSetting("LUMBRIX_MONKEY_SEED", 1)};
};

TEST_F(EditorMonkey, BreaksNothingAndSavesOnlyPuzzles) {
    monkey.Run(ScaleSetting("LUMBRIX_MONKEY_STEPS", USUAL_EDITOR_STEPS));
    CheckSavedLevels();
}

} // namespace
} // namespace journeys
