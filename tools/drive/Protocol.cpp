/*
 * Turns a line of text into a call on the driver, and the outcome into JSON. Serve reads the lines
 * and hands those that are not blank to Execute, which looks up the first word in a table and runs
 * the handler found there. The handler takes its operands from the same Arguments, in the order in
 * which they stand in the line. Failures travel as exceptions up to Execute, so the handlers have
 * no error path of their own.
 */
#include "drive/Protocol.h"

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/GameState.h"

#include <istream>
#include <ostream>

namespace drive {

using namespace engine;

namespace {

// Thirty days in seconds: 2,592,000, which still fits the int in which it is computed.
constexpr double MAX_WAIT = 30 * 24 * 3600;
constexpr double MAX_NOTCHES = 1000;

/// One command being carried out. What it has to report goes into the answer.
struct Call {
    Driver& driver;
    Arguments& arguments;
    Json& answer;

    /// The driver, once it is clear that the line holds nothing more.
    Driver& Ready() const {
        arguments.End();
        return driver;
    }
};

// Rounds to one decimal, halves away from zero: 12.34 becomes 12.3, and -0.25 becomes -0.3.
double Rounded(float value) {
    return std::round(value * 10.0) / 10;
}

void Tree(const Call& call) {
    Json objects = Json::array();
    for (const Driver::Node& node : call.Ready().Tree()) {
        const Rect& rect = node.rect;
        Json object = {
            {"path", node.path},
            {"rect", {Rounded(rect.min.x), Rounded(rect.min.y), Rounded(rect.width()), Rounded(rect.height())}},
            {"tappable", node.tappable}};
        // Both keys are present or neither is, so a reader has to look for the text before it asks
        // about the overflow.
        if (node.text)
            object.update({{"text", *node.text}, {"overflows", node.overflows}});
        objects.push_back(std::move(object));
    }
    call.answer["objects"] = std::move(objects);
}

void State(const Call& call) {
    call.arguments.End();
    const GameState state = ReadGameState();
    call.answer.update({{"screen", state.screen},
                        {"popup", state.popup},
                        {"stars", state.stars},
                        {"coins", state.coins},
                        {"mode", state.mode},
                        {"world", state.world},
                        {"level", state.level},
                        {"busy", state.busy}});
}

void Wait(const Call& call) {
    // Operands are read before Ready(), which accepts nothing more on the line.
    const double seconds = call.arguments.Number(0, MAX_WAIT);
    call.Ready().Wait(seconds);
}

void Drag(const Call& call) {
    // Two statements fix the order of the reads. As arguments of a single call they could be
    // evaluated either way round, which would swap start and end.
    const Vec2 from = call.arguments.Point();
    const Vec2 to = call.arguments.Point();
    call.Ready().Drag(from, to);
}

void Scroll(const Call& call) {
    const Vec2 point = call.arguments.Point();
    const double notches = call.arguments.Number(-MAX_NOTCHES, MAX_NOTCHES);
    call.Ready().Scroll(point, static_cast<float>(notches));
}

// The method is a template argument, so each instance is a plain function that fits Command::run.
template <void (Driver::*ACTION)(Vec2)>
void AtPoint(const Call& call) {
    const Vec2 point = call.arguments.Point();
    (call.Ready().*ACTION)(point);
}

struct Command {
    std::string_view name;
    void (*run)(const Call&);
};

constexpr Command COMMANDS[] = {
    {"wait", Wait},
    {"tap", [](const Call& call) { call.driver.Tap(call.arguments.Name()); }},
    {"drag", Drag},
    {"press", AtPoint<&Driver::Press>},
    {"move", AtPoint<&Driver::MoveTo>},
    {"release", [](const Call& call) { call.Ready().Release(); }},
    {"scroll", Scroll},
    {"key", [](const Call& call) { call.driver.Key(call.arguments.Name()); }},
    {"type", [](const Call& call) { call.driver.Type(call.arguments.Text()); }},
    {"choose", [](const Call& call) { call.driver.Choose(call.arguments.Name()); }},
    {"time", [](const Call& call) { call.driver.SetTime(call.arguments.Name()); }},
    {"pause", [](const Call& call) { call.Ready().Pause(); }},
    {"resume", [](const Call& call) { call.Ready().Resume(); }},
    {"state", State},
    {"solve", [](const Call& call) { call.Ready().Solve(); }},
    {"tree", Tree},
    {"shot", [](const Call& call) { call.driver.Shot(call.arguments.Name()); }},
};

} // namespace

Json Execute(Driver& driver, std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string_view name = arguments.Word();
        const auto command = std::ranges::find(COMMANDS, name, &Command::name);
        if (command == std::end(COMMANDS))
            throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
        // What a handler has added here is lost when it throws, since the catch builds a new
        // object. An answer never mixes results with an error.
        Json answer = {{"ok", true}};
        command->run({driver, arguments, answer});
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Serve(Driver& driver, std::istream& commands, std::ostream& answers) {
    // The quit flag is tested before the read, so that after a command that ends the game no
    // further line is waited for.
    for (std::string line; !driver.runtime().quitRequested() && std::getline(commands, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        // The endl flushes each answer, or a program that waits for it before sending its next
        // command could wait forever.
        if (!Arguments(line).Word().empty())
            answers << WriteJson(Execute(driver, line)) << std::endl;
    }
}

} // namespace drive
