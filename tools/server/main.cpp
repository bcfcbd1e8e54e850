/*
 * Serves until SIGINT or SIGTERM arrives. Options start from defaults, are overwritten by the
 * command line, and then go to the server, which lives as long as the wait for a signal.
 */
#include "engine/io/Device.h"
#include "engine/time/Clock.h"
#include "platform/server/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

namespace {

void ServeUntilInterrupted(const platform::Server::Options& options) {
    // Blocked before the server's threads start, so that only the wait below hears them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit this mask. A signal that comes during startup stays pending, and sigwait
    // then takes it at once.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Declared before the server, so it is destroyed after it.
    const engine::SystemClock clock;
    const platform::Server server(clock, options);
    fmt::print("Listening on {}\n", server.address());
    // Output to a pipe is buffered in full, so without this a waiting reader would not see the
    // address.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&signals, &signal);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App command("Serves Lumbrix's time, versions, bundles and analytics.", "lumbrix-server");
    try {
        platform::Server::Options options{.siteFolder = engine::Device::ProgramDataFolder("lumbrix", "site"),
                                          .dataFolder = engine::Device::UserDataFolder() / "lumbrix-server",
                                          .port = 8080};
        // Must precede the options, which copy these settings as they are added.
        command.option_defaults()->always_capture_default();
        command.add_option("--port", options.port, "The port to listen on; 0 takes a free one")
            ->check(CLI::Range(0, 65535));
        command.add_option("--host", options.host, "The address to listen on");
        command.add_option("--site", options.siteFolder, "The folder to serve")->check(CLI::ExistingDirectory);
        command.add_option("--data-dir", options.dataFolder, "The folder of analytics.jsonl and remote-config.json");
        command.parse(argc, argv);
        ServeUntilInterrupted(options);
        return 0;
    } catch (const CLI::Success& help) {
        // Asking for help throws too. This handler stands before the general one, so that help
        // exits with 0 instead of being reported as an error.
        return command.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumbrix-server: {}\n", error.what());
        return 1;
    }
}
