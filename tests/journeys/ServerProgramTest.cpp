/*
 * Runs the server program as a process of its own and checks it from outside, by its output, a
 * request over HTTP and its exit code.
 */
#include "support/Folders.h"
#include "support/outside/CannedServer.h"
#include "support/outside/Eventually.h"
#include "support/outside/Process.h"

#include <gmock/gmock.h>

#include <csignal>

using namespace engine;
using support::Process;

namespace {

TEST(ServerProgram, ServesItsSiteUntilItIsToldToStop) {
    const TemporaryFolder site;
    WriteFile(site / "file", "content");
    // Port 0 lets the system pick a free port, so the address has to be read from what the server
    // prints.
    Process server({support::BuildFolder() / "lumbrix-server", "--port", "0", "--site", site.path()});
    // Waiting for the line's end keeps a half-written address from being used.
    ASSERT_TRUE(support::Eventually([&] { return server.output().ends_with('\n'); }));
    std::string address = server.output().substr(server.output().find("http://"));
    address.pop_back();

    HttpClient client;
    EXPECT_EQ(support::Finish(client, client.Get(address + "/file")).body(), "content");
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
}

TEST(ServerProgram, RejectsABadOptionInOneLine) {
    Process server({support::BuildFolder() / "lumbrix-server", "--site", "/nowhere"});
    EXPECT_EQ(server.Wait(), 1);
    EXPECT_THAT(server.errors(), testing::MatchesRegex("lumbrix-server: [^\n]*/nowhere[^\n]*\n"));
}

} // namespace
