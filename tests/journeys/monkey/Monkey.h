#pragma once

#include "FickleServer.h"
#include "SceneCensus.h"
#include "Trail.h"
#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"

#include <map>
#include <set>

namespace journeys {

/// Does random things to an application, and fails the test at the first sign of trouble. On its own it uses the
/// pointer, the keys, the window, the clock and the network; a test teaches it more.
class Monkey {
public:
    Monkey(drive::Driver& driver, FickleServer& server, int seed);
    /// Quits the application and stops the server.
    ~Monkey();

    /// `weight` says how often, against about a thousand for all the rest.
    void Learn(float weight, std::function<void()> action) { m_actions.push_back({weight, std::move(action)}); }
    /// Makes it rare that a control, or "Escape", is used on a screen or popup: for those that quit.
    void Shun(std::string where, std::string what) { m_shunned.emplace(std::move(where), std::move(what)); }
    /// Adds a line to the steps that a failure prints. An action calls it before it acts.
    void Note(std::string_view what);
    engine::Random& random() { return m_random; }
    /// Takes every finger off the window.
    void LetGo();

    /// After every step; throws what is wrong.
    std::function<void()> check = [] {};
    /// Now and then, with the server up; throws unless a player could carry on from here.
    std::function<void()> recover = [] {};

    void Run(int steps);

private:
    struct Action {
        float weight;
        std::function<void()> act;
        float currentWeight = 0;
    };

    void Step();
    /// Some faults need a habit, or the absence of one, so the weights change from time to time.
    void ChangeMood();
    bool Shuns(const std::string& what);
    void Restart();
    void Pass(double seconds);
    void Push(engine::InputEvent event);

    engine::Vec2 AnyPoint();
    /// On one of the objects that a tap would reach, or anywhere if there is none. Notes which.
    engine::Vec2 PointOn(std::vector<engine::SceneObject*> objects, std::string_view verb);
    engine::Vec2 PointOnControl(std::string_view verb);
    engine::Vec2 PointOnTouchable(std::string_view verb);

    void TapTwoAtOnce();
    void Drag();
    void UseFinger();
    void TurnWheel();
    void PressKey(engine::Key key);
    void Type();
    void Wait(float longest);
    void Minimize();
    void JumpInTime();
    void Resize();
    void ToggleServer();

    drive::Driver& m_driver;
    FickleServer& m_server;
    engine::Random m_random;
    Trail m_trail;
    SceneCensus m_census;
    std::vector<Action> m_actions;
    std::set<std::pair<std::string, std::string>> m_shunned;
    /// The steps taken on each screen and popup.
    std::map<std::string, int> m_visits;
    std::map<int, engine::PointerButton> m_heldPointers;
    int m_step = 0;
};

} // namespace journeys
