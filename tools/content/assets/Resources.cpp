/*
 * Copies files into the output as a single task. CopyResources first maps each target name to its
 * source, then uses that map both for the fingerprint and for the copying, so a change to one file
 * concerns them all.
 */
#include "content/assets/Assets.h"
#include "content/core/Stage.h"

#include <map>

namespace content {

namespace fs = std::filesystem;

namespace {

constexpr const char* TEXT_FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* SYMBOL_FONT = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";

} // namespace

void CopyResources(const Project& project) {
    std::map<fs::path, fs::path> originals = {{"Fonts/Text.ttf", TEXT_FONT}, {"Fonts/Symbols.ttf", SYMBOL_FONT}};
    const fs::path resources = project.source / "resources";
    for (const fs::path& file : ListFiles(resources)) {
        // Assigning replaces an entry, so a Fonts/Text.ttf among the project's resources takes
        // precedence over the system's font.
        if (const fs::path name = file.lexically_relative(resources); *name.begin() != "Art")
            originals[name] = file;
    }

    Fingerprint inputs;
    for (const auto& [name, file] : originals)
        inputs.Add(name.string()).AddFile(file);
    const auto copy = [&] {
        Paths copies;
        for (const auto& [name, file] : originals)
            engine::WriteFile(copies.emplace_back(project.output / "resources" / name), engine::ReadFile(file));
        return copies;
    };
    RunStage(project, "Resources", {{"resources", inputs, copy}});
}

} // namespace content
