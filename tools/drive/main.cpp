/*
 * Reads the options from the command line, then serves commands until the input ends or the game
 * quits.
 */
#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "drive/Protocol.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    // A reader that leaves early must not keep the game from quitting properly.
    std::signal(SIGPIPE, SIG_IGN);

    drive::Driver::Options options;
    app::CommandLine commandLine("lumbrix-drive",
                                 "Plays Lumbrix without a window: reads one command a line from standard input, and "
                                 "answers each with a line of JSON.",
                                 options.game);
    commandLine.AddDriverOptions(options.time);
    // Run is the first to see argv, so the driver is built inside the callback, where it gets the
    // options as parsed.
    return commandLine.Run(argc, argv, [&] {
        drive::Driver driver(options);
        drive::Serve(driver, std::cin, std::cout);
    });
}
