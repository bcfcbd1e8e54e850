/*
 * Builds ZIP archives and PNG pictures in memory, byte by byte. ZipMaker appends each local header
 * and its data to one buffer and keeps a record for each name; Finish then writes the directory
 * from those records. A header's offset ties the two together: adding an entry returns it, and
 * Reuse takes it to give the same data one more name. The pictures share one routine that
 * compresses rows as a callback fills them, so the whole raw picture is never held in memory.
 */
#include "support/HostileInputs.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <span>
#include <stdexcept>
#include <vector>

using namespace std::literals;

namespace support {

namespace {

constexpr std::uint16_t STORED = 0;
constexpr std::uint16_t DEFLATED = 8;

// Lowest byte first, as ZIP wants: 0x04034b50 in 4 bytes becomes 50 4b 03 04. Bytes of `value`
// beyond `width` are dropped, and `width` must not exceed 8, the bytes that `value` has.
void Put(engine::Bytes& out, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

/// One block of zeros repeated: after a full flush, a block needs nothing that came before it.
engine::Bytes DeflateZeros(std::uint64_t size, std::uint32_t& checksum) {
    // Output and checksum grow by whole blocks, so `size` must be a multiple of 1 MiB to agree
    // with what the stream unpacks to.
    constexpr std::size_t BLOCK = 1 << 20;
    const engine::Bytes zeros(BLOCK, '\0');
    z_stream stream{};
    // Negative window bits give a raw deflate stream, without zlib's header and trailer, which is
    // what a ZIP entry holds.
    if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot deflate");
    const auto deflateAll = [&](std::size_t length, int flush) {
        // Zeros shrink a thousandfold.
        std::vector<char> out(length / 64 + 1024);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = static_cast<uInt>(length);
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        // A full buffer counts as a failure too, since more output could be waiting. A block gets
        // 1048576 / 64 + 1024 = 17408 bytes.
        if (deflate(&stream, flush) == Z_STREAM_ERROR || stream.avail_out == 0)
            throw std::runtime_error("cannot deflate");
        return engine::Bytes(out.data(), out.size() - stream.avail_out);
    };
    // The flush also ends the block on a whole byte and does not mark it as the last, so copies
    // can simply be joined.
    const engine::Bytes block = deflateAll(BLOCK, Z_FULL_FLUSH);
    // No input, just the final marker that closes the stream after the last copy.
    const engine::Bytes end = deflateAll(0, Z_FINISH);
    deflateEnd(&stream);

    engine::Bytes packed;
    checksum = crc32(0, nullptr, 0);
    for (std::uint64_t done = 0; done < size; done += BLOCK) {
        packed += block;
        checksum = crc32(checksum, reinterpret_cast<const Bytef*>(zeros.data()), BLOCK);
    }
    return packed + end;
}

} // namespace

/// From the flags to the name's length, a local header and a directory record agree.
void ZipMaker::PutShared(engine::Bytes& out, const Record& record) {
    // No flags: the sizes and the checksum are known beforehand and stand in the header itself,
    // not behind the data.
    Put(out, 0, 2);
    Put(out, record.method, 2);
    // The time and the date of change, two bytes each.
    Put(out, 0, 4);
    Put(out, record.checksum, 4);
    Put(out, record.packedSize, 4);
    Put(out, record.size, 4);
    Put(out, record.name.size(), 2);
}

std::uint32_t ZipMaker::Add(Record record, std::string_view packed) {
    // Must come before the header is written, and replaces the 0 that the callers pass. The first
    // entry gets 0. After 1 MiB stored as "Image001.bytes", the next gets 30 + 14 + 1048576 =
    // 1048620.
    record.offset = static_cast<std::uint32_t>(m_data.size());
    Put(m_data, 0x04034b50, 4);
    Put(m_data, 20, 2);
    PutShared(m_data, record);
    // The length of the extra field. With none, the name and then the data follow the header
    // directly.
    Put(m_data, 0, 2);
    m_data += record.name;
    m_data += packed;
    m_records.push_back(record);
    return record.offset;
}

std::uint32_t ZipMaker::AddStored(const std::string& name, std::string_view content) {
    const auto size = static_cast<std::uint32_t>(content.size());
    const auto checksum = static_cast<std::uint32_t>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(size)));
    return Add({name, STORED, checksum, size, size, 0}, content);
}

std::uint32_t ZipMaker::AddDeflatedZeros(const std::string& name, std::uint64_t size) {
    std::uint32_t checksum = 0;
    const engine::Bytes packed = DeflateZeros(size, checksum);
    return Add(
        {name, DEFLATED, checksum, static_cast<std::uint32_t>(packed.size()), static_cast<std::uint32_t>(size), 0},
        packed);
}

// Adds to the directory only: the local header keeps the name it was written with. An offset at
// which no recorded entry starts throws.
void ZipMaker::Reuse(const std::string& name, std::uint32_t offset) {
    for (const Record& record : m_records) {
        if (record.offset == offset) {
            Record copy = record;
            copy.name = name;
            // This may move the vector's elements, which ends the loop's iterators and `record`,
            // so the method has to return at once.
            m_records.push_back(copy);
            return;
        }
    }
    throw std::invalid_argument("no entry starts there");
}

// Works on a copy of the data, so entries can still be added afterwards and the archive finished
// again.
engine::Bytes ZipMaker::Finish() const {
    engine::Bytes out = m_data;
    const std::size_t directory = out.size();
    for (const Record& record : m_records) {
        Put(out, 0x02014b50, 4);
        Put(out, 20, 2);
        Put(out, 20, 2);
        PutShared(out, record);
        // Four fields of two bytes: the lengths of the extra field and the comment, the disk
        // number and the internal attributes. The external attributes follow.
        Put(out, 0, 2 * 4);
        Put(out, 0, 4);
        Put(out, record.offset, 4);
        out += record.name;
    }
    Put(out, 0x06054b50, 4);
    Put(out, 0, 4);
    Put(out, m_records.size(), 2);
    Put(out, m_records.size(), 2);
    // The directory's size. The 12 bytes of the end record written so far (4 + 4 + 2 + 2) are
    // taken off: with one 14-letter name, 72 - 12 = 60, which is 46 fixed bytes and the name.
    Put(out, out.size() - directory - 12, 4);
    Put(out, directory, 4);
    Put(out, 0, 2);
    return out;
}

// With `entries` at 3, Image001 to Image003 all point to offset 0. Below 2, the archive still has
// its one entry.
engine::Bytes MakeOverlappingArchive(int entries) {
    ZipMaker zip;
    const std::uint32_t shared = zip.AddStored("Image001.bytes", engine::Bytes(1 << 20, 'x'));
    for (int i = 2; i <= entries; ++i)
        zip.Reuse(fmt::format("Image{:03}.bytes", i), shared);
    return zip.Finish();
}

namespace {

void PutBigEndian(engine::Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>(value >> shift & 0xff));
}

// The checksum covers the type and the content but not the length, hence the joined copy.
void PutChunk(engine::Bytes& out, std::string_view type, std::string_view content) {
    PutBigEndian(out, static_cast<std::uint32_t>(content.size()));
    const engine::Bytes typed = engine::Bytes(type) + engine::Bytes(content);
    out += typed;
    PutBigEndian(out,
                 static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(typed.data()),
                                                  static_cast<uInt>(typed.size()))));
}

/// A square PNG picture whose rows `fill` writes, each after its filter byte. `format` is the bit depth and colour
/// type.
engine::Bytes MakePng(int side, std::string_view format, std::size_t rowSize, int level, int strategy,
                      const std::function<void(std::span<char>)>& fill) {
    engine::Bytes header;
    PutBigEndian(header, side);
    PutBigEndian(header, side);
    header += format;
    // Compression, filter and interlace methods. The `sv` keeps the zero bytes, at the first of
    // which a plain literal would end.
    header += "\x00\x00\x00"sv;

    // The first byte stays 0, the filter type "none"; `fill` sees just the bytes after it. The row
    // is reused, so what `fill` leaves alone carries over to the next.
    std::vector<char> row(1 + rowSize);
    std::vector<char> buffer(1 << 16);
    engine::Bytes packed;
    z_stream stream{};
    // Positive window bits this time: a PNG's data needs the zlib header and trailer.
    deflateInit2(&stream, level, Z_DEFLATED, 15, 9, strategy);
    for (int y = 0; y < side; ++y) {
        fill(std::span(row).subspan(1));
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        // A full buffer may mean that more output is waiting, so the row is done only when some
        // room is left.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            if (deflate(&stream, flush) == Z_STREAM_ERROR)
                throw std::runtime_error("cannot deflate");
            packed.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);

    engine::Bytes png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", "");
    return png;
}

} // namespace

engine::Bytes MakeLargePng(int side) {
    // Every row is transparent black, and runs of one byte are all that the compressor needs to find, quickly.
    return MakePng(side, "\x08\x06"sv, 4 * static_cast<std::size_t>(side), 9, Z_RLE, [](std::span<char>) {});
}

engine::Bytes MakeNoisyPng(int side) {
    // Seeded with the side, so the same size gives the same picture in every run.
    std::mt19937_64 random(side);
    return MakePng(side, "\x10\x02"sv, 6 * static_cast<std::size_t>(side), 1, Z_DEFAULT_STRATEGY,
                   [&](std::span<char> row) {
                       for (std::size_t i = 0; i < row.size(); i += sizeof(std::uint64_t)) {
                           const std::uint64_t value = random();
                           // The last number may not fit whole: at a side of 3, a row has 18 bytes
                           // and the third copy takes just 2.
                           std::memcpy(&row[i], &value, std::min(sizeof value, row.size() - i));
                       }
                   });
}

// 150 names for one stream of 64 MiB make 9600 MiB unpacked.
engine::Bytes MakeArchiveBomb() {
    ZipMaker zip;
    const std::uint32_t shared = zip.AddDeflatedZeros("Image001.bytes", std::uint64_t{64} << 20);
    for (int i = 2; i <= 150; ++i)
        zip.Reuse(fmt::format("Image{:03}.bytes", i), shared);
    return zip.Finish();
}

} // namespace support
