#pragma once

#include "support/TestGame.h"

#include <functional>
#include <string>
#include <vector>

// The screens a player stays on for a while, and the ways to them, which can also be gone in a real window.
namespace support {

/// One thing a hand does, in canvas units, after the time since the last.
struct Gesture {
    enum class Kind { TAP, DRAG, KEY };
    Kind kind = Kind::TAP;
    double after = 0;
    engine::Vec2 from;
    engine::Vec2 to;
    std::string key;
};

/// Goes a way in a game and notes down the gestures, each where it was made and after how long.
class Way {
public:
    explicit Way(TestGame& game);

    TestGame& game() const { return m_game; }
    /// Once it can be tapped and has come to rest.
    void Tap(std::string_view name);
    /// Takes the object by its middle and moves it.
    void Drag(std::string_view name, engine::Vec2 by);
    void Key(std::string_view name);
    /// Drags every piece of the level on show to its place, as a hand would, and waits for the level's end.
    void Solve();

    const std::vector<Gesture>& gestures() const { return m_gestures; }

private:
    void Note(Gesture gesture);

    TestGame& m_game;
    double m_lastGesture;
    std::vector<Gesture> m_gestures;
};

struct RestingScreen {
    std::string name;
    GameSetup setup;
    /// From the first screen that the game shows, which the way waits for, to this one.
    std::function<void(Way&)> reach;
    /// Opens the editor, on a data folder of its own, rather than the game.
    bool editor = false;
    /// No server answers, as for a player without a connection.
    bool offline = false;
    /// The saved profile cannot be read at each start, as after a disk has failed.
    bool damagedProfile = false;

    /// Damages the profile in that folder, if the screen asks for it.
    void Spoil(const std::filesystem::path& profileFolder) const;

    /// The settings file that the game takes for this screen, written into the folder, or none.
    std::filesystem::path WriteSettings(const std::filesystem::path& folder) const;
    /// The set-up, with the editor's data and the settings file kept in the folder.
    GameSetup SetupIn(const std::filesystem::path& folder) const;
};

/// The map in each state that a player meets, the popups over it and over a level, the screens of a level, of the
/// weekly puzzle and of the editor, for a game that starts at that local time. Only profiles tell them apart, so
/// that the game's own window can start on them too.
std::vector<RestingScreen> RestingScreens(const std::string& time);

} // namespace support
