/*
 * Finds a clip by trying three extensions in turn. The first file that exists decides: if a .wav
 * fails to load, an .ogg beside it is not tried.
 */
#include "foundation/audio/AudioClips.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"

namespace foundation {

using namespace engine;

std::optional<AudioClip> LoadAudioClip(const std::string& path) {
    const Resources& resources = runtime().resources();
    try {
        for (const std::string& file : {path + ".wav", path + ".flac", path + ".ogg"}) {
            if (!path.empty() && resources.Exists(file))
                return AudioClip::FromFile(resources.Locate(file));
        }
    } catch (const std::exception& error) {
        Log::Warning("Could not load the sound '{}': {}", path, error.what());
    }
    return std::nullopt;
}

} // namespace foundation
