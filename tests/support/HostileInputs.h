#pragma once

#include "engine/io/Bytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace support {

/// Writes ZIP archives byte by byte, so that a test can make the ones our own writer never would.
class ZipMaker {
public:
    /// Stores data as given, under a local header of its own. Gives the header's offset.
    std::uint32_t AddStored(const std::string& name, std::string_view content);
    /// Deflates `size` zero bytes, cheaply, however many there are.
    std::uint32_t AddDeflatedZeros(const std::string& name, std::uint64_t size);
    /// Another directory record for the data behind an earlier header.
    void Reuse(const std::string& name, std::uint32_t offset);

    engine::Bytes Finish() const;

private:
    struct Record {
        std::string name;
        std::uint16_t method;
        std::uint32_t checksum;
        std::uint32_t packedSize;
        std::uint32_t size;
        std::uint32_t offset;
    };

    static void PutShared(engine::Bytes& out, const Record& record);
    std::uint32_t Add(Record record, std::string_view packed);

    engine::Bytes m_data;
    std::vector<Record> m_records;
};

/// 1 MiB of stored data under `entries` names.
engine::Bytes MakeOverlappingArchive(int entries);
/// Entries of 64 MiB of deflated zeros that all share one stream: about 10 GB unpacked in some 100 KB.
engine::Bytes MakeArchiveBomb();
/// A sound PNG picture of one colour, some hundreds of kilobytes however large it is.
engine::Bytes MakeLargePng(int side);
/// A picture of noise in 16 bits a channel, which compresses least, as a photograph nearly does: some 100 MB at 4096.
engine::Bytes MakeNoisyPng(int side);

} // namespace support
