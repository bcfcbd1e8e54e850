/*
 * Runs real child processes and the desktop's link opener, and checks what comes back. The program
 * tests start small shell scripts and compare output, errors, exit code and time limit, looking in
 * /proc to see whether a grandchild is gone. The opener test puts a script of its own in place of
 * xdg-open by changing PATH, which the whole process shares, and puts PATH back at the end. The
 * last test listens to a shell that reports its targets, to see which links get through.
 */
#include "platform/shell/Shell.h"

#include "engine/io/Files.h"
#include "platform/shell/Programs.h"
#include "support/LogWatch.h"
#include "support/outside/Eventually.h"
#include "support/stages/Stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

using namespace testing;

/// Gone, or ended and waiting to be reaped by whoever adopted it.
bool HasEnded(int process) {
    // Linux keeps this file for as long as the process has an entry, so failing to read it means
    // the process is gone and reaped.
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    if (!std::getline(stat, line))
        return true;
    // The state follows the program's name, which is in brackets and may hold anything.
    const std::size_t name = line.rfind(") ");
    // The search for the bracket runs from the end because the name may itself contain one. For "7
    // (a) b) Z 1" it finds the second bracket, and the state letter is two characters on.
    return name != std::string::npos && line.at(name + 2) == 'Z';
}

TEST(Programs, GetTheirArgumentsVerbatimAndReportHowTheyEnded) {
    const std::string hostile = "a b; echo $(id) `id` 'c' > d";
    // The second "sh" becomes $0 and the hostile text $1. It comes back unchanged only if no shell
    // reads it on the way, and printf %s adds no newline.
    const ProgramResult result = RunProgram({"sh", "-c", R"(printf %s "$1"; echo oops >&2; exit 3)", "sh", hostile});
    EXPECT_EQ(result.output, hostile);
    EXPECT_EQ(result.errors, "oops\n");
    EXPECT_EQ(result.exitCode, 3);

    // Far more than a Linux pipe holds by default, so output taken through one has to be read
    // while the program still runs.
    EXPECT_EQ(RunProgram({"head", "-c", "1000000", "/dev/zero"}).output.size(), 1000000u);
    // The shell kills itself, so it ends by a signal and has no exit code of its own.
    EXPECT_FALSE(RunProgram({"sh", "-c", "kill -9 $$"}).succeeded());
    EXPECT_THROW(RunProgram({"no-such-program"}), std::exception);
    EXPECT_THROW(StartProgram({}), std::exception);
}

TEST(Programs, OneThatRunsOutOfTimeIsStoppedWithWhatItStarted) {
    const engine::TemporaryFolder folder;
    const auto started = folder / "started";
    // $! is the process number of the sleep in the background. The second sleep keeps the shell
    // itself alive past the limit of one second.
    const std::string script = fmt::format("sleep 600 & echo $! > '{}'; sleep 600", started.string());
    const ProgramResult slow = RunProgram({"sh", "-c", script}, std::chrono::seconds(1));
    EXPECT_TRUE(slow.timedOut);
    EXPECT_FALSE(slow.succeeded());
    ASSERT_TRUE(std::filesystem::exists(started));
    const int child = std::stoi(engine::ReadFile(started));
    // A killed process does not vanish at once, hence the polling.
    EXPECT_TRUE(support::Eventually([&] { return HasEnded(child); }, std::chrono::seconds(10)))
        << "the program's own child was stopped too";

    const ProgramResult quick = RunProgram({"sh", "-c", "echo done"}, std::chrono::seconds(30));
    EXPECT_FALSE(quick.timedOut);
    EXPECT_EQ(quick.output, "done\n");
}

TEST(Shell, TheDesktopsOpenerGetsTheLink) {
    const engine::TemporaryFolder folder;
    // $0 is the script's own path, so the link lands beside it in xdg-open.got. The script needs
    // nothing from PATH, which holds only this folder while it runs.
    engine::WriteFile(folder / "xdg-open", "#!/bin/sh\nprintf %s \"$1\" > \"$0.got\"\n");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string, as the pointer from getenv may not outlive the setenv below.
    const std::string path = std::getenv("PATH");
    setenv("PATH", folder.path().c_str(), 1);

    DesktopShell().OpenLink("https://example.org/?a=1&b=2");
    const auto received = folder / "xdg-open.got";
    // The redirection creates the file before printf fills it, so its existence alone would be too
    // early a sign.
    EXPECT_TRUE(support::Eventually(
        [&] { return exists(received) && engine::ReadFile(received) == "https://example.org/?a=1&b=2"; }));

    std::filesystem::remove(folder / "xdg-open");
    support::ExpectWarning("cannot start xdg-open");
    DesktopShell().OpenLink("https://example.org/");
    // Other tests in this process find sh and head by name and need the real PATH.
    setenv("PATH", path.c_str(), 1);
}

TEST(Shell, OpensOnlyWebMailAndPackedPages) {
    support::Stage stage;
    support::ExpectWarning("Will not open");
    SilentShell shell;
    std::vector<std::string> opened;
    const auto listener = shell.OnOpened.Subscribe([&](const std::string& target) { opened.push_back(target); });
    // The refused links include an option, absolute paths, a way round through the parent folder
    // and a resource outside Pages. Only the last two get through.
    for (const char* link : {"", "--manual", "/bin/sh", "file:///etc/passwd", "../resources/Pages/Terms.html",
                             "JSON/Config.json", "Pages/None.html", "Pages/Terms.html", "mailto:a@example.org"})
        shell.OpenLink(link);
    // A packed page is reported by its absolute path, a mail link as it was given.
    EXPECT_THAT(opened, ElementsAre(MatchesRegex("/.*/Pages/Terms.html"), "mailto:a@example.org"));
}

} // namespace
} // namespace platform
