/*
 * Runs the built and the installed programs as real processes and judges them from outside, by
 * exit status, output, files and window pixels. The fixture starts each of them through env, away
 * from its own folder and with a data folder that belongs to the test. The tests go from starts
 * that must fail, through the driver's dialogue and the game's window, to a complete installation.
 * In the last one the order matters, since everything after the install step examines the prefix
 * which that step filled.
 */
#include "support/Folders.h"
#include "support/outside/Eventually.h"
#include "support/outside/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sstream>

using testing::HasSubstr;

namespace {

class Programs : public testing::Test {
protected:
    /// Starts a built program in another folder than its own, on an empty profile.
    support::Process Start(const std::string& program, std::vector<std::string> arguments,
                           std::string_view input = {}) {
        return StartFrom(support::BuildFolder() / program, std::move(arguments), input);
    }
    support::Process StartFrom(const std::filesystem::path& program, std::vector<std::string> arguments,
                               std::string_view input = {}) {
        // Here env changes to / before it runs the program, so the program's path must be
        // absolute, and a program that looks for its data relative to the current folder fails.
        // The null driver lets the game start on a machine without a sound device.
        arguments.insert(arguments.begin(), {"env", "--chdir=/", "XDG_DATA_HOME=" + m_home.path().string(),
                                             "ALSOFT_DRIVERS=null", program});
        return support::Process(arguments, input);
    }

    // GoogleTest builds a new fixture for each test, so no test finds a profile that another one
    // left.
    engine::TemporaryFolder m_home;
};

} // namespace

TEST_F(Programs, AStartThatFailsSaysWhyInOneLine) {
    // The first case needs a start without a display. SDL_VIDEODRIVER goes too, because it could
    // select a video driver that needs none.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    struct Case {
        std::string program;
        std::vector<std::string> arguments;
        std::string message;
    };
    // The message is the part of the error that must name the culprit. "540x" lacks a height and
    // "0x960" has no width; a folder below /dev/null cannot be created even by root. In the last
    // case the first setting is well formed, so the error has to single out the second.
    const Case cases[] = {
        {"lumbrix", {}, "no display"},
        {"lumbrix", {"--colour"}, "--colour"},
        {"lumbrix", {"--window", "540x"}, "540x"},
        {"lumbrix", {"--window", "0x960"}, "0x960"},
        {"lumbrix", {"--profile-dir", "/dev/null/profile"}, "/dev/null/profile"},
        {"lumbrix-drive", {"--time", "noon"}, "noon"},
        {"lumbrix-drive", {"--set", "a.b=1", "--set", "a.c=word"}, "a.c=word"},
    };
    for (const Case& test : cases) {
        support::Process process = Start(test.program, test.arguments);
        EXPECT_EQ(process.Wait(), 1) << test.message;
        EXPECT_THAT(process.errors(), HasSubstr(test.message));
        // Counting line ends catches both a missing final newline and a usage text printed after
        // the reason.
        EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 1) << process.errors();
    }
}

TEST_F(Programs, TheDriverAnswersOnItsOutputAndEndsWithItsInput) {
    // The last command has no newline, yet it must be answered like the first: two commands, two
    // answers, then a normal end.
    support::Process driver = Start("lumbrix-drive", {"--seed", "7"}, "wait 1\nkey Escape");
    EXPECT_EQ(driver.Wait(), 0) << driver.errors();
    EXPECT_EQ(driver.output(), "{\"ok\":true}\n{\"ok\":true}\n");
    EXPECT_TRUE(std::filesystem::is_directory(m_home / "lumbrix"));
}

TEST_F(Programs, TheGameOpensItsWindowAndQuitsCleanlyOnASignal) {
    // Must exist before the game starts, and being declared first it is also destroyed after the
    // game.
    const support::VirtualDisplay display;
    support::Process game = Start("lumbrix", {"--window", "300x500"});
    const std::string window = display.FindWindow("Lumbrix");
    EXPECT_EQ(display.Capture(window).size(), engine::Vec2i(300, 500));
    // A new window may be black until its first frame is drawn, so the pixel is polled. It lies
    // near the left edge, halfway down the 500 rows.
    EXPECT_TRUE(support::Eventually([&] { return display.Capture(window).at(5, 250) != engine::BLACK; }));

    // A status of 0 means that the game handled the signal and quit by itself; death by SIGTERM
    // would give 128 + 15 = 143.
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.errors();
}

/// As a packager tries it: installed into a prefix of its own, checked by the desktop's validators, and started from
/// any folder, and from the menu when the prefix's bin is on the PATH.
TEST_F(Programs, TheInstalledGameStartsFromAnyFolderAndTheDesktopKnowsIt) {
    namespace fs = std::filesystem;
    const engine::TemporaryFolder prefix;
    support::Process install({"cmake", "--install", support::BuildFolder(), "--prefix", prefix.path()});
    ASSERT_EQ(install.Wait(), 0) << install.errors();

    const std::string id = "org.lumbrix.lumbrix";
    const fs::path share = prefix / "share";
    // The size fills both halves of the folder name: 16 gives
    // icons/hicolor/16x16/apps/org.lumbrix.lumbrix.png.
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512})
        EXPECT_TRUE(fs::exists(share / fmt::format("icons/hicolor/{0}x{0}/apps/{1}.png", size, id)));
    const fs::path entry = share / "applications" / (id + ".desktop");
    const fs::path metainfo = share / "metainfo" / (id + ".metainfo.xml");
    // The options against network use keep the verdict independent of a connection.
    const std::vector<std::string> validators[] = {
        {"desktop-file-validate", entry},
        {"appstream-util", "validate", "--nonet", metainfo},
        {"appstreamcli", "validate", "--pedantic", "--no-net", metainfo},
    };
    for (const auto& validator : validators) {
        support::Process check(validator);
        EXPECT_EQ(check.Wait(), 0) << validator.front() << ": " << check.output() << check.errors();
    }

    // The menu's commands hold no prefix, and the PATH finds them.
    const std::string path = fmt::format("PATH={}:/usr/bin:/bin", (prefix / "bin").string());
    std::istringstream lines(engine::ReadFile(entry));
    int commands = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("Exec=") && !line.starts_with("TryExec="))
            continue;
        // Cuts at the first equals sign, so one among the command's arguments would survive. A
        // slash would mean a path, which ties the entry to one place.
        const std::string command = line.substr(line.find('=') + 1);
        EXPECT_EQ(command.find('/'), std::string::npos) << line;
        // The shell looks the command up on the PATH set here, as a menu would, and --version
        // makes it print and exit instead of opening a window.
        support::Process started({"env", "--chdir=/", path, "sh", "-c", command + " --version"});
        EXPECT_EQ(started.Wait(), 0) << line << ": " << started.errors();
        EXPECT_THAT(started.output(), HasSubstr("Lumbrix")) << line;
        ++commands;
    }
    // Without the count, an entry with no commands at all would pass the loop unnoticed.
    EXPECT_EQ(commands, 3);

    // The game's own licence, and every licence text that the credits name for what it carries.
    const fs::path doc = share / "doc/lumbrix";
    EXPECT_THAT(engine::ReadFile(doc / "LICENSE"), HasSubstr("MIT License"));
    const std::string credits = engine::ReadFile(doc / "CREDITS");
    for (const auto& text : fs::directory_iterator(support::SourceFolder() / "LICENSES")) {
        const std::string name = "LICENSES/" + text.path().filename().string();
        EXPECT_THAT(credits, HasSubstr(name));
        // The installed text must equal the source's byte for byte, not merely exist.
        EXPECT_EQ(engine::ReadFile(doc / name), engine::ReadFile(text.path())) << name;
    }

    support::Process server = StartFrom(prefix / "bin/lumbrix-server", {"--help"});
    EXPECT_EQ(server.Wait(), 0);
    // The prefix is a temporary folder, so the help can name this path only if the server works
    // out its site folder when it runs.
    EXPECT_THAT(server.output(), HasSubstr("DIR=" + (share / "lumbrix/site").string()));
    // An installed editor saves below the player's data folder.
    support::Process game = StartFrom(prefix / "bin/lumbrix", {"--help"});
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.output(), HasSubstr((m_home / "lumbrix/levels").string()));

    // The runs above print and exit; from here on a display is needed, and the installed game has
    // to draw and quit as the built one did.
    const support::VirtualDisplay display;
    support::Process window = StartFrom(prefix / "bin/lumbrix", {"--window", "300x500"});
    const std::string name = display.FindWindow("Lumbrix");
    EXPECT_TRUE(support::Eventually([&] { return display.Capture(name).at(5, 250) != engine::BLACK; }));
    window.Signal(SIGTERM);
    EXPECT_EQ(window.Wait(), 0) << window.errors();
}
