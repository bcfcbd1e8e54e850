/*
 * Opens a sound through libsndfile, from memory or from a file descriptor, and hands out its
 * samples as floats. For memory, four callbacks make a string view look like a seekable file. Read
 * carries on where the last call stopped.
 */
#include "engine/audio/SoundDecoder.h"

#include <fcntl.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

SoundDecoder::SoundDecoder(std::string_view encoded) : m_memory{encoded} {
    SF_VIRTUAL_IO access{};
    access.get_filelen = [](void* self) -> sf_count_t { return std::ssize(static_cast<Memory*>(self)->data); };
    access.tell = [](void* self) { return static_cast<Memory*>(self)->position; };
    access.seek = [](sf_count_t offset, int whence, void* self) {
        auto& [data, position] = *static_cast<Memory*>(self);
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? position : std::ssize(data);
        // Keeps the position within the data, since copy in the read callback throws when it
        // starts past the end.
        return position = std::clamp<sf_count_t>(origin + offset, 0, std::ssize(data));
    };
    access.read = [](void* target, sf_count_t wanted, void* self) {
        auto& [data, position] = *static_cast<Memory*>(self);
        const auto count = static_cast<sf_count_t>(data.copy(static_cast<char*>(target), wanted, position));
        position += count;
        return count;
    };

    // The library passes this address to the callbacks on later reads too, so m_memory must not
    // move while the file is open.
    m_file = sf_open_virtual(&access, SFM_READ, &m_info, &m_memory);
    CheckOpened();
}

SoundDecoder::SoundDecoder(const File& file) {
    m_file = sf_open_fd(open(file.path.c_str(), O_RDONLY | O_CLOEXEC), SFM_READ, &m_info, /*close_desc=*/SF_TRUE);
    CheckOpened();
}

void SoundDecoder::CheckOpened() {
    if (!m_file)
        throw std::runtime_error(std::string("bad sound file: ") + sf_strerror(nullptr));
    if (m_info.channels > 2) {
        // The destructor does not run when a constructor throws, so the file is closed here.
        sf_close(m_file);
        throw std::runtime_error("a sound must be mono or stereo");
    }
}

std::span<float> SoundDecoder::Read(std::span<float> buffer, bool loop) {
    std::size_t filled = 0;
    const auto readOn = [&] {
        const sf_count_t count =
            sf_read_float(m_file, buffer.data() + filled, static_cast<sf_count_t>(buffer.size() - filled));
        filled += count;
        return count > 0;
    };
    readOn();
    // With 4 samples and a buffer of 10, this fills 4, 4 and 2, and the next call goes on from the
    // third sample. A rewind that yields nothing ends the loop, or an empty sound would spin
    // forever.
    while (loop && filled < buffer.size() && sf_seek(m_file, 0, SEEK_SET) == 0 && readOn()) {
    }
    return buffer.first(filled);
}

} // namespace engine
