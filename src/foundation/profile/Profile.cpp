/*
 * Keeps the player's data in a set of entries in memory and in one file for each kind of storage,
 * encrypted or plain JSON. `Load` and `Save` pass through all the entries and raise events before
 * and after. A file that fails to load is only marked; the `Save` that follows moves it aside
 * before writing a fresh one, so its content is kept.
 */
#include "foundation/profile/Profile.h"

#include "engine/Runtime.h"
#include "engine/io/Codecs.h"
#include "engine/io/Files.h"
#include "engine/time/Clock.h"
#include "platform/Deployment.h"

#include <cerrno>
#include <optional>
#include <system_error>

namespace foundation {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view ENCRYPTED_FILE_NAME = "profile.dat";
constexpr std::string_view UNENCRYPTED_FILE_NAME = "profile.json";

fs::path FilePath(Profile::Storage storage) {
    return runtime().dataFolder() /
           (storage == Profile::Storage::ENCRYPTED ? ENCRYPTED_FILE_NAME : UNENCRYPTED_FILE_NAME);
}

Bytes EncryptionKey() {
    return DecodeHex(Shared<platform::Deployment>().profileKey);
}

std::string EncryptData(std::string_view text) {
    return EncodeBase64(EncryptAes128Ecb(text, EncryptionKey()));
}

std::string DecryptData(std::string_view text) {
    return DecryptAes128Ecb(DecodeBase64(text), EncryptionKey());
}

/// False also when there is no telling, so that doubt never leads to overwriting.
bool IsAbsent(const fs::path& path) {
    std::error_code ignored;
    // Looks at the link itself, so a link whose target is gone still counts as present.
    return fs::symlink_status(path, ignored).type() == fs::file_type::not_found;
}

/// Gives where the file went, or nothing when it was already gone.
std::optional<fs::path> MoveAside(const fs::path& path) {
    if (IsAbsent(path))
        return std::nullopt;
    fs::path target = path.string() + ".damaged";
    // A second damaged file becomes "profile.dat.damaged.2" and a third ends in ".3", so that
    // earlier copies stay.
    for (int number = 2; fs::exists(fs::symlink_status(target)); ++number)
        target = fmt::format("{}.damaged.{}", path.string(), number);
    if (Shared<FileOperations>().Rename(path, target) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot move the damaged file aside");
    return target;
}

Profile::SaveFailure ReasonOf(const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    if (!system)
        return Profile::SaveFailure::OTHER;
    switch (system->code().value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Profile::SaveFailure::DISK_FULL;
    case EACCES:
    case EPERM:
    case EROFS: return Profile::SaveFailure::NOT_WRITABLE;
    default: return Profile::SaveFailure::OTHER;
    }
}

} // namespace

// An entry left out of this list would be neither loaded, saved nor reset. The size must match
// too: a spare place would hold null, which `Reset` would follow.
std::array<ProfileEntry*, 12> Profile::entries() {
    return {&m_meta,         &m_settings,     &m_player,     &m_progress,      &m_dailyPuzzle,   &m_subscription,
            &m_weeklyPuzzle, &m_segmentation, &m_tournament, &m_versionUpdate, &m_worldPackSale, &m_offerWall};
}

void Profile::Load(Storage storage) {
    const fs::path path = FilePath(storage);
    RemoveAbandonedWrites(path);
    // On the first start the present values are written out and then read back like any other
    // profile.
    if (IsAbsent(path))
        Save(storage);

    events().OnPreLoad.Raise();
    try {
        const Bytes content = ReadFile(path, MAX_FILE_SIZE);
        const Json root = ParseJson(storage == Storage::ENCRYPTED ? DecryptData(content) : content);
        if (!root.is_object())
            throw std::runtime_error("it is not a JSON object");
        ProfileEntry::LoadEach(entries(), root);
        // Saving writes more than a compact file holds, and the game must be able to read what it writes.
        if (Encode(storage, runtime().clock().utcNow()).size() > MAX_FILE_SIZE)
            throw std::runtime_error("it holds more than a profile can once saved");
        m_damagedFile.clear();
        events().OnPostLoad.Raise(true);
    } catch (const std::exception& error) {
        Log::Warning("Could not load profile: {}", error.what());
        // Marked before `Save`, which would otherwise overwrite the unreadable file. `Reset` comes
        // in between, so that it does not wipe the path of the copy that `Save` puts in `m_meta`.
        m_damagedFile = path;
        events().OnPostLoad.Raise(false);
        Reset();
        Save(storage);
    }
}

bool Profile::Save(Storage storage, std::optional<DateTime> timestamp) {
    const fs::path path = FilePath(storage);
    events().OnPreSave.Raise();
    try {
        // If the move fails, the mark stays and nothing is written, so the next save tries the
        // move again.
        if (path == m_damagedFile) {
            if (const auto copy = MoveAside(path))
                m_meta.damagedCopy = copy->string();
            m_damagedFile.clear();
        }
        WriteFileAtomically(path, Encode(storage, timestamp.value_or(runtime().clock().utcNow())),
                            FileAccess::OWNER_ONLY, Shared<FileOperations>());
        m_saveFailure = SaveFailure::NONE;
        events().OnPostSave.Raise(true);
        return true;
    } catch (const std::exception& error) {
        // Told once, not at every retry while the disk stays full.
        if (const SaveFailure reason = ReasonOf(error); reason != m_saveFailure) {
            Log::Warning("Could not save profile: {}", error.what());
            // Success sets this back to NONE, so the same trouble is reported afresh when it
            // returns later.
            m_saveFailure = reason;
        }
        events().OnPostSave.Raise(false);
        return false;
    }
}

Bytes Profile::Encode(Storage storage, DateTime timestamp) {
    Json root{{"version", FORMAT_VERSION}};
    ProfileEntry::SaveEach(entries(), timestamp, root);
    const std::string text = WriteJson(root, 4);
    // Base64 makes the encrypted bytes a third longer, 3000 of them becoming 4000 characters, and
    // `Load` measures this final form against its limit.
    return storage == Storage::ENCRYPTED ? EncryptData(text) : text;
}

void Profile::Reset() {
    for (ProfileEntry* entry : entries())
        entry->Reset();
}

} // namespace foundation
