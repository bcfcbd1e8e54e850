#pragma once

#include "app/Options.h"
#include "engine/Runtime.h"
#include "engine/core/Bitmap.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class Application;
}
namespace engine {
class OffscreenRenderer;
class SteppedClock;
} // namespace engine

namespace drive {

/// Plays the real application without a window, on a stepped clock. All input goes through the real hit test, and
/// whatever cannot be done throws an error that says why. Positions are in canvas units, y up.
class Driver {
public:
    struct Options {
        app::Options game;
        /// The local time to start at.
        std::string time = "2027-01-04T09:00:00";
        /// Runs before the first scene is loaded, at every start: the place to put test doubles in.
        std::function<void(engine::Runtime&)> prepare;
    };

    /// A visible object.
    struct Node {
        std::string path;
        /// As far as it is not clipped.
        engine::Rect rect;
        /// Whether a tap would reach it, and it would react.
        bool tappable = false;
        /// Labels only.
        std::optional<std::string> text;
        bool overflows = false;
    };

    static constexpr int FRAME_RATE = 60;

    explicit Driver(Options options);
    /// Quits as the game does.
    ~Driver();

    engine::Runtime& runtime() const;
    engine::SteppedClock& clock() const { return *m_clock; }
    /// Changes take effect at the next start.
    Options& options() { return m_options; }

    void Quit();
    /// Quits if need be, and starts again on the same profile and clock.
    void Restart();

    /// Runs frames; requests get the real time they need.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds; `what` names it in the error.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   double timeout = 30);

    /// An active object that is not fully transparent, though it may be scrolled out of view, by its name or by the
    /// end of its "/" path, in which levels may be left out. Of several, the one that a tap would reach is preferred.
    engine::SceneObject* Find(std::string_view name) const;
    /// As `Find`, but throws when there is none.
    engine::SceneObject& Get(std::string_view name) const;
    /// Whether `Tap` would succeed as things stand, without scrolling.
    bool CanTap(std::string_view name) const;
    /// The text of the label on that object, or else of the first one shown below it.
    std::string TextOf(std::string_view name) const;
    std::vector<Node> Tree() const;

    /// Scrolls the object into view first. Throws when it is absent or covered.
    void Tap(std::string_view name);
    void Tap(engine::SceneObject& object);
    void TapAt(engine::Vec2 point);
    /// Presses, moves over several frames, comes to rest and releases.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// The steps of a drag, a frame each.
    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void Release();
    /// Turns the wheel over a point; positive is up.
    void Scroll(engine::Vec2 point, float notches);
    /// "Escape", "Return", "PageUp", "1", and so on.
    void Key(std::string_view name);
    /// Into the focused text field.
    void Type(std::string_view text);
    /// Sets what the next file dialog answers; without it, a dialog is cancelled.
    void Choose(std::filesystem::path file);

    /// Drags a piece of the level on show so that its first cell is over a cell of the board, and lets go.
    void DragPiece(int index, engine::Vec2i cell);
    /// Drags each misplaced real piece to its place. Decoys stay where they are, so one may be in the way.
    void Solve();

    /// Sets the clock to a local time such as "2027-01-04T09:00:00".
    void SetTime(std::string_view time);
    /// As minimising and restoring the window.
    void Pause();
    void Resume();

    /// Draws the frame. Until then there is no graphics context.
    engine::Bitmap Capture();
    /// Writes the frame as a PNG file.
    void Shot(const std::filesystem::path& file);

private:
    /// Throws while the game is paused.
    engine::Input& input() const;
    void AwaitRequests();
    /// The rest of a drag whose press has been made.
    void DragTo(engine::Vec2 to);

    Options m_options;
    std::unique_ptr<engine::SteppedClock> m_clock;
    std::unique_ptr<engine::OffscreenRenderer> m_renderer;
    std::unique_ptr<app::Application> m_application;
    engine::Vec2 m_pointer;
    /// The real seconds for which requests have been under way without a break.
    double m_stalledTime = 0;
};

} // namespace drive
