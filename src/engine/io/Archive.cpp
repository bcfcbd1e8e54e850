/*
 * Opens, reads and writes ZIP archives of stored entries through libzip. Opening first runs
 * CheckLayout over all the bytes, then lets libzip open them and has RequireEntries compare its
 * view with the checked list. The reading methods work on the archive opened that way, while Write
 * builds a separate one in memory and returns its bytes. Sources are counted by reference and each
 * is held by a Source wrapper, so a reference handed to libzip has to be matched with
 * zip_source_keep.
 */
#include "engine/io/Archive.h"

#include "engine/io/Files.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <ctime>
#include <stdexcept>

namespace engine {

namespace {

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

Source Own(zip_source_t* source) {
    if (!source)
        throw std::bad_alloc();
    return {source, zip_source_free};
}

// The zero tells libzip not to free the data, and it makes no copy either, so the bytes must
// outlive the source.
Source MemorySource(std::string_view data) {
    return Own(zip_source_buffer_create(data.data(), data.size(), 0, nullptr));
}

zip_t* OpenZip(const Source& source, int flags, std::string_view name) {
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source.get(), flags, &error);
    // Copied now, because zip_error_fini frees the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    // On failure libzip has taken no reference, and the caller's wrapper alone frees the source.
    if (!archive)
        throw std::runtime_error(fmt::format("cannot open {}: {}", name, reason));
    // The archive has taken over one reference; the caller keeps its own.
    zip_source_keep(source.get());
    return archive;
}

/// ZIP stores local time, so a fixed local time gives the same bytes in every zone.
std::time_t FixedTime() {
    // Years count from 1900, so this is noon on 1 January 2000; -1 leaves it to mktime whether
    // daylight saving applies.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

bool AddEntry(zip_t* archive, const std::string& name, std::string_view content) {
    const Source source = MemorySource(content);
    // The content is not read until zip_close, so it must stay alive until then. Write's map sees
    // to that.
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
        return false;
    // zip_file_add takes over a reference only when it succeeds, hence the keep comes after the
    // check.
    zip_source_keep(source.get());
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_mtime(archive, index, FixedTime(), 0) == 0;
}

Bytes ReadAll(const Source& source) {
    zip_stat_t status;
    if (zip_source_stat(source.get(), &status) == 0 && zip_source_open(source.get()) == 0) {
        Bytes data(status.size, '\0');
        const zip_int64_t count = zip_source_read(source.get(), data.data(), data.size());
        zip_source_close(source.get());
        // A single read must deliver the whole size; a short count is treated like a failure.
        if (count == std::ssize(data))
            return data;
    }
    throw std::runtime_error("cannot write the archive");
}

} // namespace

Archive Archive::FromFile(const std::filesystem::path& path) {
    const std::string name = fmt::format("'{}'", path.string());
    // Checked in memory, but then read from the file, so that a bundle in play costs no memory of its own.
    const Bytes data = ReadFile(path, MAX_SIZE);
    // The entries' names are views into `data`, which therefore has to live until RequireEntries
    // is done.
    const std::vector<ArchiveEntry> entries = CheckLayout(data, name);
    Archive archive;
    archive.m_zip.reset(OpenZip(Own(zip_source_file_create(path.c_str(), 0, -1, nullptr)), ZIP_RDONLY, name),
                        zip_discard);
    archive.RequireEntries(entries, name);
    return archive;
}

Archive Archive::FromBytes(Bytes data) {
    constexpr std::string_view name = "the archive";
    const std::vector<ArchiveEntry> entries = CheckLayout(data, name);
    Archive archive;
    // The views in `entries` survive this move: an archive with even one entry has at least 30 +
    // 46 + 22 = 98 bytes, too long for a string's inline buffer, so the heap block just changes
    // hands.
    archive.m_data = std::make_shared<const Bytes>(std::move(data));
    // libzip reads straight from m_data. It is declared before m_zip and so destroyed after it.
    archive.m_zip.reset(OpenZip(MemorySource(*archive.m_data), ZIP_RDONLY, name), zip_discard);
    archive.RequireEntries(entries, name);
    return archive;
}

std::vector<ArchiveEntry> Archive::CheckLayout(std::string_view data, std::string_view name) {
    try {
        if (data.empty())
            throw std::runtime_error("it is empty");
        if (data.size() > MAX_SIZE)
            throw std::runtime_error(fmt::format("it is larger than {} bytes", MAX_SIZE));
        return CheckArchiveLayout(data, MAX_ENTRIES);
    } catch (const std::runtime_error& error) {
        // Puts the archive's name before the reason, as in "cannot open the archive: it is empty".
        throw std::runtime_error(fmt::format("cannot open {}: {}", name, error.what()));
    }
}

void Archive::RequireEntries(const std::vector<ArchiveEntry>& entries, std::string_view name) const {
    // The reader must see the directory that was checked, and no other.
    const auto matches = [&](zip_uint64_t index) {
        zip_stat_t status;
        // Raw names are compared byte for byte, without libzip converting their encoding.
        return zip_stat_index(m_zip.get(), index, ZIP_FL_ENC_RAW, &status) == 0 && status.name &&
               status.name == entries[index].name && status.size == entries[index].size &&
               status.comp_method == ZIP_CM_STORE;
    };
    // The counts are compared first, which keeps the index within both lists.
    bool same = zip_get_num_entries(m_zip.get(), 0) == std::ssize(entries);
    for (zip_uint64_t index = 0; same && index < entries.size(); ++index)
        same = matches(index);
    if (!same)
        throw std::runtime_error(fmt::format("cannot open {}: its directories disagree", name));
}

Bytes Archive::Write(const Entries& entries) {
    // zip_close writes the result into this source and drops the archive's reference; the one held
    // here keeps the bytes for ReadAll.
    const Source target = MemorySource({});
    zip_t* archive = OpenZip(target, ZIP_TRUNCATE, "a new archive");
    bool complete = !entries.empty();
    // The map yields names in sorted order, which is part of why equal entries give equal bytes.
    // After one failure nothing more is added.
    for (const auto& [name, content] : entries)
        complete = complete && AddEntry(archive, name, content);
    // A failed zip_close leaves the archive open, so it still has to be discarded, but only after
    // its error text has been copied.
    if (!complete || zip_close(archive) != 0) {
        const std::string reason = entries.empty() ? "it has no entries" : zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write the archive: " + reason);
    }
    return ReadAll(target);
}

std::vector<std::string> Archive::names() const {
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(m_zip.get(), 0); ++index) {
        if (const char* name = zip_get_name(m_zip.get(), index, 0))
            names.emplace_back(name);
    }
    return names;
}

bool Archive::Contains(const std::string& name) const {
    return zip_name_locate(m_zip.get(), name.c_str(), 0) >= 0;
}

Bytes Archive::Read(const std::string& name) const {
    zip_stat_t status;
    if (zip_stat(m_zip.get(), name.c_str(), 0, &status) != 0)
        throw std::runtime_error(fmt::format("the archive has no entry '{}'", name));

    // If the entry cannot be opened this is null, the loop below is skipped and `count` stays at
    // -1, which ends in the "damaged" error.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_zip.get(), status.index, 0),
                                                                 zip_fclose);
    // The layout was checked, so the size is what the entry holds. The read that meets the end compares the checksum.
    Bytes content;
    std::array<char, 65536> chunk;
    zip_int64_t count = -1;
    // The comparison allows equality so that one more read meets the end. An entry of 70000 bytes
    // may take reads of 65536, 4464 and 0. One byte too many also stops the loop.
    while (file && content.size() <= status.size && (count = zip_fread(file.get(), chunk.data(), chunk.size())) > 0)
        content.append(chunk.data(), count);
    if (count != 0 || content.size() != status.size)
        throw std::runtime_error(fmt::format("the archive's entry '{}' is damaged", name));
    return content;
}

void Archive::Verify() const {
    // The content is dropped; what matters is that Read throws at the first damaged entry.
    for (const std::string& name : names())
        Read(name);
}

} // namespace engine
