/*
 * Declares the command line options, writes their values straight into the caller's Options and
 * runs the program's work under one error handler. The constructor adds the options that are
 * common to all, AddDriverOptions adds those for scripted runs, and both must be called before Run
 * parses. Malformed values throw from the small parsers below and end up in Run like any other
 * failure.
 */
#include "app/CommandLine.h"

#include "app/Application.h"
#include "engine/core/Version.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>

namespace app {

using namespace engine;

namespace {

constexpr int MIN_WINDOW_SIDE = 100;
constexpr int MAX_WINDOW_SIDE = 8192;

// Accepts "540x960" and refuses anything with a missing part, trailing characters or a side out of
// range.
Vec2i ParseWindowSize(const std::string& text) {
    Vec2i size;
    char rest = 0;
    // The third conversion catches leftovers: "540x960" fills two values, "540x960p" three and
    // "540" one. Five digits at most keep a number within an int. A size that clamping would
    // change is out of range, as 50x960 would become 100x960.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
        size != glm::clamp(size, MIN_WINDOW_SIDE, MAX_WINDOW_SIDE)) {
        throw std::runtime_error(fmt::format("--window: \"{}\" is not a size such as 540x960, with sides of {} to {}",
                                             text, MIN_WINDOW_SIDE, MAX_WINDOW_SIDE));
    }
    return size;
}

void AddOverride(Json& overrides, const std::string& assignment) {
    // Splits at the first equals sign, so the value may contain more of them. An empty key is
    // refused, an empty value fails as JSON.
    const std::size_t equals = assignment.find('=');
    if (equals == 0 || equals == std::string::npos)
        throw std::runtime_error(fmt::format("--set: \"{}\" is not of the form key=JSON", assignment));
    try {
        // The whole dotted key is one entry of the object, and a repeated key replaces the earlier
        // value.
        overrides[assignment.substr(0, equals)] = ParseJson(assignment.substr(equals + 1));
    } catch (const std::exception&) {
        throw std::runtime_error(
            fmt::format("--set: the value in \"{}\" is not JSON; a text needs quotes", assignment));
    }
}

} // namespace

// The parser keeps references to the fields of `options`, which therefore has to outlive this
// object. Nothing is written to them before Run.
CommandLine::CommandLine(std::string program, std::string description, Options& options)
    : m_options(options), m_parser(std::make_unique<CLI::App>(std::move(description), std::move(program))) {
    m_parser->set_version_flag("--version", fmt::format("Lumbrix {}", APPLICATION_VERSION));
    m_parser
        ->add_option("--profile-dir", options.profileFolder, "Where progress is kept (default: $XDG_DATA_HOME/lumbrix)")
        ->type_name("DIR");
    m_parser->add_option("--settings", options.settingsFile, "A JSON file that overrides deployment settings")
        ->type_name("FILE");
    // Called during parsing, long after this constructor has returned. It refers to the caller's
    // Options and not to anything local.
    const auto setWindowSize = [&](const std::string& text) { options.windowSize = ParseWindowSize(text); };
    m_parser->add_option_function<std::string>("--window", setWindowSize, "The window's size in pixels")
        ->type_name("WxH");
    m_parser->add_flag("--editor", options.editor, "Open the level editor");
    // Only for the help text. The field stays empty when the option is absent, and Application
    // fills in the folder.
    const std::string levels = DefaultLevelsFolder(DefaultResourceFolder()).string();
    m_parser
        ->add_option("--data-dir", options.dataFolder,
                     fmt::format("Where the editor keeps levels (default: {})", levels))
        ->type_name("DIR");
}

CommandLine::~CommandLine() = default;

// `time` is written during the parse and must live until then. Its value at this call is what the
// help shows as the default, so it has to be set beforehand.
void CommandLine::AddDriverOptions(std::string& time) {
    m_parser->add_option("--time", time, "The local time to start at")->type_name("ISO")->capture_default_str();
    m_parser->add_option("--seed", m_options.seed, "Seeds the game's random numbers")->type_name("N");
    m_parser->add_option("--scene", m_options.firstScene, "A template to show instead of the game")->type_name("PATH");
    m_parser->add_option("--set", "A configuration value, as if the file held it; may be repeated")
        ->type_name("key=JSON")
        ->take_all()
        ->each([this](const std::string& assignment) { AddOverride(m_options.configOverrides, assignment); });
}

// The work runs inside the same try block as the parse, so a failure while the application starts
// or plays is reported like a wrong argument, with status 1.
int CommandLine::Run(int argc, const char* const* argv, const std::function<void()>& work) {
    try {
        m_parser->parse(argc, argv);
        work();
        return 0;
    } catch (const CLI::Success& request) {
        return m_parser->exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", m_parser->get_name(), error.what());
        return 1;
    }
}

} // namespace app
