#pragma once

#include <sndfile.h>

#include <filesystem>
#include <span>
#include <string_view>

namespace engine {

/// Reads the samples of a sound file, on the disk or in memory that outlives it.
class SoundDecoder {
public:
    struct File {
        std::filesystem::path path;
    };

    /// Throws std::runtime_error unless the data is a mono or stereo sound.
    explicit SoundDecoder(std::string_view encoded);
    explicit SoundDecoder(const File& file);
    ~SoundDecoder() { sf_close(m_file); }
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    int channels() const { return m_info.channels; }
    int sampleRate() const { return m_info.samplerate; }
    /// In seconds.
    float length() const { return static_cast<float>(m_info.frames) / static_cast<float>(m_info.samplerate); }

    /// Gives the start of `buffer` that was filled with interleaved samples: all of it, until a sound that does not
    /// loop ends.
    std::span<float> Read(std::span<float> buffer, bool loop);

private:
    struct Memory {
        std::string_view data;
        sf_count_t position = 0;
    };

    void CheckOpened();

    Memory m_memory;
    SF_INFO m_info{};
    SNDFILE* m_file = nullptr;
};

} // namespace engine
