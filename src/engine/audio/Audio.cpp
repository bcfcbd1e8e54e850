/*
 * Opens an OpenAL device, or a loopback device that renders into memory, and advances the sound
 * sources with each frame. Real output is opened by the first update that is not paused, and
 * loopback only by StartRecording. Without a context the sources still advance, in silence.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

#include <array>
#include <utility>

namespace engine {

Audio::Audio(Output output) : m_output(output), m_awaitsDevice(output == Output::DEVICE) {}

Audio::~Audio() {
    // Sources may outlive this object, so each is stopped while the context still exists and then
    // loses its pointer back.
    for (AudioSource* source : m_sources) {
        source->Stop();
        source->m_audio = nullptr;
    }
    if (m_context) {
        // OpenAL wants a context released before it is destroyed, and its contexts gone before the
        // device is closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
    }
    if (m_device)
        alcCloseDevice(m_device);
}

void Audio::OpenDevice() {
    // The game uses no effects, and the library would set aside megabytes for them and for hundreds of voices.
    constexpr std::array LIMITS{ALC_MAX_AUXILIARY_SENDS, 0, ALC_MONO_SOURCES, 48, ALC_STEREO_SOURCES, 16, 0};
    // Clearing the flag first makes this a single attempt: a machine without a sound device is not
    // asked again every frame.
    if (std::exchange(m_awaitsDevice, false))
        Attach(alcOpenDevice(nullptr), LIMITS.data());
}

void Audio::Attach(ALCdevice* device, const int* attributes) {
    m_device = device;
    // The attributes are pairs ended by a zero. The device is kept even if no context can be made,
    // so that the destructor closes it.
    m_context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!m_context)
        return Log::Info("There is no sound device; playing in silence");
    alcMakeContextCurrent(m_context);
    // The distance model belongs to the current context, so it can only be set after the line
    // above.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

void Audio::StartRecording() {
    constexpr std::array FORMAT{ALC_FORMAT_CHANNELS_SOFT,
                                ALC_MONO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,
                                ALC_FREQUENCY,
                                RECORDING_RATE,
                                0};
    // Only the first call in loopback mode has an effect, since later ones find the device open.
    if (m_output == Output::LOOPBACK && !m_device)
        Attach(alcLoopbackOpenDeviceSOFT(nullptr), FORMAT.data());
}

void Audio::Update(float deltaSeconds) {
    if (m_paused)
        return;
    OpenDevice();
    if (m_output == Output::LOOPBACK && audible()) {
        // The format is mono, so the count is both the number of values added to the buffer and
        // the number of frames rendered into its new tail. At a rate of 48000, for example, 0.02
        // seconds would give 960.
        const int count = RoundToInt(deltaSeconds * RECORDING_RATE);
        m_recording.resize(m_recording.size() + count);
        alcRenderSamplesSOFT(m_device, m_recording.data() + m_recording.size() - count, count);
    }
    for (AudioSource* source : m_sources)
        source->Update(deltaSeconds);
}

void Audio::SetPaused(bool paused) {
    // Set before the test below, so that Update stops in every mode. Loopback needs nothing more,
    // as it renders only when asked.
    m_paused = paused;
    if (m_output != Output::DEVICE || !audible())
        return;
    if (paused)
        alcDevicePauseSOFT(m_device);
    else
        alcDeviceResumeSOFT(m_device);
}

} // namespace engine
