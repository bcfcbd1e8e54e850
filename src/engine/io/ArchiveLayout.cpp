/*
 * Walks the headers of ZIP data and accepts only a narrow form of it. CheckArchiveLayout gets the
 * end record from FindDirectoryEnd, follows it to the central directory, and goes from each entry
 * there to its local header. Headers are read through Fields, which first checks that they lie
 * inside the data, and a broken rule leaves through Refuse, which throws. The names returned are
 * views into the caller's data and must not outlive it.
 */
#include "engine/io/ArchiveLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

constexpr std::uint32_t LOCAL_HEADER = 0x04034b50;
constexpr std::uint32_t CENTRAL_HEADER = 0x02014b50;
constexpr std::uint32_t DIRECTORY_END = 0x06054b50;
constexpr std::size_t LOCAL_HEADER_SIZE = 30;
constexpr std::size_t CENTRAL_HEADER_SIZE = 46;
constexpr std::size_t DIRECTORY_END_SIZE = 22;
constexpr std::size_t MAX_COMMENT = 0xffff;
constexpr std::uint16_t STORED = 0;
constexpr std::uint16_t ENCRYPTED = 1;

[[noreturn]] void Refuse(std::string_view reason) {
    throw std::runtime_error(fmt::format("it is not a bundle of stored entries: {}", reason));
}

/// Little-endian fields at offsets that have been checked against the data's size.
class Fields {
public:
    Fields(std::string_view data, std::size_t offset, std::size_t size) {
        // Subtracting after the first test avoids offset + size, which could wrap around.
        if (offset > data.size() || data.size() - offset < size)
            Refuse("a header runs past the end");
        m_bytes = data.substr(offset, size);
    }

    // Goes from the highest byte down, so the bytes 50 4b 05 06 give 0x06054b50. The cast keeps
    // bytes from 0x80 up from being sign-extended over the rest. The offset is not checked here:
    // offset + width must lie within the size given to the constructor.
    std::uint32_t Read(std::size_t offset, int width) const {
        std::uint32_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(m_bytes[offset + i]);
        return value;
    }
    std::uint16_t Short(std::size_t offset) const { return static_cast<std::uint16_t>(Read(offset, 2)); }
    std::uint32_t Long(std::size_t offset) const { return Read(offset, 4); }

private:
    std::string_view m_bytes;
};

/// The end record is the last thing in the file, followed only by its own comment.
std::size_t FindDirectoryEnd(std::string_view data) {
    if (data.size() < DIRECTORY_END_SIZE)
        Refuse("it is too short");
    const std::size_t last = data.size() - DIRECTORY_END_SIZE;
    // Searches backwards from the last possible place, as far as the longest comment reaches. The
    // decrement inside the condition lets offset 0 be tried without the unsigned value wrapping:
    // 100 bytes of data are searched from 78 down to 0.
    for (std::size_t offset = last + 1; offset-- > last - std::min(last, MAX_COMMENT);) {
        const Fields end(data, offset, DIRECTORY_END_SIZE);
        // The comment's length must lead exactly to the end, so a signature that merely occurs
        // within a comment is normally passed over.
        if (end.Long(0) == DIRECTORY_END && offset + DIRECTORY_END_SIZE + end.Short(20) == data.size())
            return offset;
    }
    Refuse("it has no central directory");
}

struct Span {
    std::uint64_t begin;
    std::uint64_t end;
};

} // namespace

std::vector<ArchiveEntry> CheckArchiveLayout(std::string_view data, std::size_t maxEntries) {
    const std::size_t endOffset = FindDirectoryEnd(data);
    const Fields end(data, endOffset, DIRECTORY_END_SIZE);
    const std::size_t count = end.Short(10);
    // Held in 64 bits, so that adding 32-bit fields to it cannot wrap.
    const std::uint64_t directory = end.Long(16);
    // The larger format marks its fields with all ones; no bundle needs it.
    if (end.Short(4) != 0 || end.Short(6) != 0 || end.Short(8) != count || count == 0xffff || directory == 0xffffffff)
        Refuse("it is split or in the large format");
    // Checked before the reserves below, which take their size from this count.
    if (count > maxEntries)
        Refuse(fmt::format("it has more than {} entries", maxEntries));
    if (directory + end.Long(12) > endOffset)
        Refuse("its directory overlaps its end");

    std::vector<ArchiveEntry> entries;
    std::vector<Span> spans;
    entries.reserve(count);
    spans.reserve(count);
    std::size_t offset = directory;
    for (std::size_t index = 0; index < count; ++index) {
        const Fields entry(data, offset, CENTRAL_HEADER_SIZE);
        if (entry.Long(0) != CENTRAL_HEADER)
            Refuse("its directory is damaged");
        const std::uint32_t size = entry.Long(24);
        // A stored entry has the same size packed and unpacked, so differing sizes are refused
        // whatever the method says.
        if (entry.Short(10) != STORED || entry.Long(20) != size)
            Refuse("an entry is compressed");
        if (entry.Short(8) & ENCRYPTED)
            Refuse("an entry is encrypted");
        if (entry.Short(34) != 0)
            Refuse("an entry lies on another disk");

        const std::uint64_t start = entry.Long(42);
        const Fields local(data, start, LOCAL_HEADER_SIZE);
        if (local.Long(0) != LOCAL_HEADER || local.Short(8) != STORED)
            Refuse("an entry's header is damaged");
        // The lengths of name and extra field come from the local header, as they may differ from
        // the directory's. An entry at 0 with a name of 5 bytes, no extra field and 100 bytes of
        // content ends at 135.
        const std::uint64_t contentEnd = start + LOCAL_HEADER_SIZE + local.Short(26) + local.Short(28) + size;
        if (contentEnd > directory)
            Refuse("an entry runs into the directory");
        spans.push_back({start, contentEnd});
        const std::size_t nameSize = entry.Short(28);
        // Fields has shown that the fixed header fits after `offset`, so this subtraction cannot
        // go below zero.
        if (data.size() - offset - CENTRAL_HEADER_SIZE < nameSize)
            Refuse("its directory is damaged");
        entries.push_back({data.substr(offset + CENTRAL_HEADER_SIZE, nameSize), size});
        // The extra field and comment are skipped unchecked. If they lead too far, the next Fields
        // or the test after the loop refuses them.
        offset += CENTRAL_HEADER_SIZE + nameSize + entry.Short(30) + entry.Short(32);
    }
    if (offset > endOffset)
        Refuse("its directory is damaged");

    // Once sorted by start, comparing neighbours is enough to find an overlap. Ends are exclusive:
    // 0 to 135 and 135 to 200 may touch, but a second span from 100 is refused, as are two entries
    // that name the same header. `entries` keeps the directory's order, which Archive relies on
    // when it compares by index.
    std::ranges::sort(spans, {}, &Span::begin);
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].begin < spans[i - 1].end)
            Refuse("two entries share their bytes");
    }
    return entries;
}

} // namespace engine
