/*
 * The command line fills an Options, and Build turns it into a Project that every step receives.
 * Two options replace the build with a report or contact sheets. Failures anywhere below arrive in
 * main as exceptions and become one line on stderr and exit code 1.
 */
#include "content/ads/HouseAds.h"
#include "content/assets/Assets.h"
#include "content/sounds/Sounds.h"
#include "content/worlds/Worlds.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

namespace fs = std::filesystem;

namespace {

struct Options {
    fs::path source = ".";
    fs::path output;
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of 1.
    int threads = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    bool skipWorlds = false;
    bool subjects = false;
    std::vector<std::string> sheets;
};

void Build(const Options& options) {
    if (!fs::is_directory(options.source / "content"))
        throw std::runtime_error(fmt::format("there is no content folder in \"{}\"", options.source.string()));
    const fs::path output = options.output.empty() ? options.source / "build" : options.output;
    // The source must exist, but the output may not exist yet, so it is resolved only as far as it
    // does. With links and dots gone from both, the comparison below also catches an output given
    // as "." or through a link.
    const content::Project project(fs::canonical(options.source), fs::weakly_canonical(fs::absolute(output)),
                                   options.threads);
    if (project.output == project.source)
        throw std::runtime_error("the output folder must not be the source folder");

    // If both this and sheets are asked for, only the subjects are printed.
    if (options.subjects) {
        content::PrintCommonestSubjects(project);
        return;
    }
    if (!options.sheets.empty()) {
        content::WriteContactSheets(project, options.sheets);
        return;
    }
    content::CopyResources(project);
    content::BuildArt(project);
    content::BuildSounds(project);
    content::BuildHouseAds(project);
    if (!options.skipWorlds)
        content::BuildWorlds(project);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Builds the resources and downloads of Lumbrix. Only what has changed is built again.");
    commandLine.add_option("--source", options.source, "The checkout (default: the current folder)");
    commandLine.add_option("--output", options.output,
                           "Receives resources/ and site/ (default: build in the checkout)");
    commandLine.add_option("--threads", options.threads, "Default: one per core")->check(CLI::Range(1, 1024));
    commandLine.add_flag("--skip-worlds", options.skipWorlds, "Leave the worlds and their catalogues as they are");
    commandLine.add_flag("--subjects", options.subjects,
                         "Only print how many pictures of each world show its commonest main subject");
    commandLine.add_option("--sheet", options.sheets, "Only write contact sheets of these worlds, to sheets/")
        ->type_name("WORLD");
    try {
        commandLine.parse(argc, argv);
        Build(options);
        return 0;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumbrix-content: {}\n", error.what());
        return 1;
    }
}
