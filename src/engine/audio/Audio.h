#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <AL/alc.h>

#include <vector>

namespace engine {

/// The sound output. Where nothing can be heard, sources still play for their length and end.
class Audio {
public:
    enum class Output {
        /// The sound card; silence if there is none.
        DEVICE,
        /// No sound card: time passes with Update, and nothing is mixed before StartRecording.
        LOOPBACK
    };

    static constexpr int RECORDING_RATE = 22050;

    explicit Audio(Output output);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Feeds the playing sources; it must be called at least once a second.
    void Update(float deltaSeconds);
    /// Holds every source where it is.
    void SetPaused(bool paused);

    /// With LOOPBACK, mixes the sounds that start from now on into `recording`.
    void StartRecording();
    /// Mono samples at RECORDING_RATE, from -1 to 1.
    const std::vector<float>& recording() const { return m_recording; }

private:
    friend class AudioSource;

    /// At the first sound or frame, so that a start that fails is not buried in the sound system's complaints.
    void OpenDevice();
    void Attach(ALCdevice* device, const int* attributes);
    bool audible() const { return m_context != nullptr; }

    Output m_output;
    bool m_awaitsDevice;
    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    bool m_paused = false;
    std::vector<AudioSource*> m_sources;
    std::vector<float> m_recording;
};

} // namespace engine
