/*
 * Builds one sound file for each entry of the recipe collections. Every entry becomes a task that
 * parses, synthesizes and writes its sound, together with a fingerprint of what the result depends
 * on: the code, all the instruments and the entry's own recipe. The tasks are only gathered at
 * first, and then handed to RunStage together.
 */
#include "content/sounds/Sounds.h"

#include "content/core/Stage.h"
#include "content/sounds/Synthesizer.h"

#include <fmt/format.h>
#include <sndfile.hh>

#include <stdexcept>

namespace content {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A recipe file, and the kind of sound file that its entries become.
struct Collection {
    const char* recipes;
    const char* extension;
    int format;
};

// Ogg would be smaller than FLAC, but its encoder gives different bytes on every run.
constexpr Collection COLLECTIONS[] = {{"Music.json", ".flac", SF_FORMAT_FLAC}, {"Effects.json", ".wav", SF_FORMAT_WAV}};

void WriteSound(const fs::path& file, int format, const Waveform& sound) {
    std::vector<float> samples;
    // The writer takes interleaved samples: left and right of frame 0, then of frame 1, and so on.
    for (std::size_t i = 0; i < sound.frames(); ++i)
        samples.insert(samples.end(), {sound.channels[0][i], sound.channels[1][i]});

    fs::create_directories(file.parent_path());
    SndfileHandle writer(file.c_str(), SFM_WRITE, format | SF_FORMAT_PCM_16, 2, Waveform::RATE);
    // Counted in samples, not frames, so a full write returns twice the number of frames.
    if (writer.write(samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), writer.strError()));
}

} // namespace

void BuildSounds(const Project& project) {
    const fs::path folder = project.source / "content/sounds";
    const Json instruments = ReadJsonInput(folder / "Instruments.json");
    const Fingerprint common = CodeFingerprint(project, "sounds").Add(WriteJson(instruments));

    std::vector<Task> tasks;
    for (const Collection& collection : COLLECTIONS) {
        const Json recipes = ReadJsonInput(folder / collection.recipes);
        for (const auto& entry : recipes.items()) {
            const fs::path file = project.output / "resources" / (entry.key() + collection.extension);
            // The file and the recipe are copied, as they go out of scope before the task runs.
            // The instruments are captured by reference, so the tasks must not outlive this
            // function.
            const auto build = [&, file, recipe = entry.value()] {
                WriteSound(file, collection.format, Synthesize(Score::Parse(recipe, instruments)));
                return Paths{file};
            };
            // Editing one recipe changes only its own fingerprint, whereas editing any instrument
            // changes them all, through the common part.
            tasks.push_back({entry.key(), Fingerprint(common).Add(WriteJson(entry.value())), build});
        }
    }
    RunStage(project, "Sounds", tasks);
}

} // namespace content
