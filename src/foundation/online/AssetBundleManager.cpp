/*
 * Looks for a bundle in memory, then in the cache folder, then on the content server, and reads
 * level files and pictures out of it. For a bundle not yet held, `LoadExternalBundle` records the
 * request; `Update` carries it on through `AdvanceDownload` and hands the result to `Deliver`. No
 * bundle is held while a download is pending, and the id outlives a failed attempt. Errors in
 * reading an asset become empty results, while those of a download go to its error callback.
 */
#include "foundation/online/AssetBundleManager.h"

#include "engine/Runtime.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/net/Url.h"
#include "engine/render/EncodedTexture.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "platform/Deployment.h"

#include <algorithm>

namespace foundation {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* EXTERNAL_URL_FORMAT = "{}/lumbrix/live/bundles/{}/{}";
/// The desktop build shares this platform's bundles.
constexpr std::string_view PLATFORM = "android";

/// An id goes into a path and an address, so it may hold nothing that means something in either.
bool IsPlainName(const std::string& id) {
    // The test for a leading dot rules out ".." as well, and a name that escaping would change,
    // such as one with a space, is refused.
    return !id.empty() && !id.starts_with('.') && EscapeUrl(id) == id;
}

const std::string& Checked(const std::string& id) {
    if (!IsPlainName(id))
        throw std::runtime_error(fmt::format("'{}' is not a bundle id", id));
    return id;
}

fs::path CacheFolder() {
    return runtime().dataFolder() / "BundleCache";
}

fs::path CachePath(const std::string& id) {
    return CacheFolder() / Checked(id);
}

Archive Verified(Archive bundle) {
    if (bundle.names().empty())
        throw std::runtime_error("the bundle is empty");
    bundle.Verify();
    return bundle;
}

void Remove(const fs::path& path) {
    Log::CatchErrors("Could not clear the bundle cache", [&] { fs::remove_all(path); });
}

/// What `read` gives, or the empty value if it fails.
template <typename Result, typename Read>
Result OrNothing(Read&& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        Log::Debug("Could not read from a bundle: {}", error.what());
        return {};
    }
}

} // namespace

fs::path AssetBundleManager::GetEmbeddedBundlePath(const std::string& id) {
    return runtime().resources().folder() / "AssetBundles" / Checked(id);
}

std::string AssetBundleManager::GetExternalBundlePath(const std::string& id) {
    return fmt::format(EXTERNAL_URL_FORMAT, Shared<platform::Deployment>().contentServer, PLATFORM, Checked(id));
}

const Archive* AssetBundleManager::LoadEmbeddedBundle(const std::string& id) {
    if (m_download)
        return nullptr;
    // The id is kept even when reading fails, so a second call for a missing bundle returns null
    // without going to the disk again. The pointer returned leads into `m_bundle` and ends with
    // the load of another bundle or a release.
    if (id != m_bundleID) {
        m_bundleID = id;
        m_bundle = OrNothing<std::optional<Archive>>([&] { return Archive::FromFile(GetEmbeddedBundlePath(id)); });
    }
    return m_bundle ? &*m_bundle : nullptr;
}

void AssetBundleManager::LoadExternalBundle(const std::string& id, LoadedCallback onLoaded, ProgressCallback onProgress,
                                            ErrorCallback onError) {
    if (m_download && id == m_bundleID) {
        if (onError)
            onError(id, "Loading already in progress");
        return;
    }
    Download download{std::move(onLoaded), std::move(onProgress), std::move(onError), runtime().clock().realTime()};
    if (m_bundle && id == m_bundleID)
        return Deliver(download, 0, {});
    m_bundle.reset();
    m_bundleID = id;
    m_download = std::move(download);
}

// A callback may start or cancel a load, so each is called from a copy, with the manager's state already settled.
void AssetBundleManager::Update(const FrameTime&) {
    if (!m_download)
        return;
    const std::string id = m_bundleID;
    std::optional<int> bytesDownloaded;
    try {
        bytesDownloaded = AdvanceDownload();
    } catch (const std::exception& error) {
        if (const auto failed = std::exchange(m_download, std::nullopt); failed->onError)
            failed->onError(id, error.what());
        return;
    }
    if (bytesDownloaded) {
        const auto finished = std::exchange(m_download, std::nullopt);
        Deliver(*finished, *bytesDownloaded, TimeSpan::FromSeconds(runtime().clock().realTime() - finished->startTime));
    } else if (const ProgressCallback onProgress = m_download->onProgress) {
        onProgress(id, m_download->request.progress());
    }
}

// The first call tries the cache and sends the request only if that gives nothing. Later calls
// poll the request, and an empty result means that it is still running.
std::optional<int> AssetBundleManager::AdvanceDownload() {
    const fs::path cached = CachePath(m_bundleID);
    HttpRequest& request = m_download->request;
    if (!request) {
        if (IsCached(m_bundleID)) {
            m_bundle = OrNothing<std::optional<Archive>>([&] { return Verified(Archive::FromFile(cached)); });
            if (m_bundle)
                return 0;
            // A cached file that cannot be read or verified is deleted, so that a fresh download
            // can replace it.
            Remove(cached);
        }
        RemoveAbandonedWrites(cached);
        request = runtime().http().Get(GetExternalBundlePath(m_bundleID), m_downloadOptions);
    }
    if (!request.done())
        return std::nullopt;
    if (!request.succeeded())
        throw std::runtime_error(request.error());

    // Verified before it is stored, so a damaged answer throws here and does not reach the cache.
    m_bundle = Verified(Archive::FromBytes(request.body()));
    // A full disk costs only the cache: the world is played from memory.
    Log::CatchErrors("Could not cache the bundle", [&] { WriteFile(cached, request.body()); });
    // Only a 200 answer counts its bytes: a body of 5000 gives 5000, and with any other successful
    // status it gives 0.
    return request.status() == 200 ? static_cast<int>(request.body().size()) : 0;
}

// Works on copies, because `onProgress` may release the held bundle or start another load before
// `onLoaded` runs.
void AssetBundleManager::Deliver(const Download& download, int bytesDownloaded, TimeSpan duration) const {
    const std::string id = m_bundleID;
    const Archive bundle = *m_bundle;
    if (download.onProgress)
        download.onProgress(id, 1);
    if (download.onLoaded)
        download.onLoaded(id, bundle, bytesDownloaded, duration);
}

bool AssetBundleManager::HasSourceFile(const std::string& path) const {
    std::error_code ignored;
    // The path is tested before it is joined, since joining an absolute path would replace the
    // source folder altogether.
    return !m_sourceFolder.empty() && IsContainedPath(path) && fs::is_regular_file(m_sourceFolder / path, ignored);
}

Bytes AssetBundleManager::ReadAsset(const std::string& path, std::size_t maxSize) const {
    if (HasSourceFile(path))
        return ReadFile(m_sourceFolder / path, maxSize);
    if (!m_bundle)
        throw std::runtime_error("none is held");
    Bytes content = m_bundle->Read(path);
    if (content.size() > maxSize)
        throw std::runtime_error(fmt::format("'{}' is larger than {} bytes", path, maxSize));
    return content;
}

std::optional<Json> AssetBundleManager::LoadJSON(const std::string& path) const {
    return OrNothing<std::optional<Json>>(
        [&] { return std::make_optional(ParseJson(ReadAsset(path, MAX_JSON_SIZE))); });
}

std::shared_ptr<Texture> AssetBundleManager::LoadImage(const std::string& path) const {
    // "cat.png" is looked up as "cat.png.bytes", and "cat.png.bytes" is left as it is.
    return OrNothing<std::shared_ptr<Texture>>(
        [&] { return DecodePicture(ReadAsset(path.ends_with(".bytes") ? path : path + ".bytes", MAX_PICTURE_SIZE)); });
}

std::shared_ptr<Texture> AssetBundleManager::DecodePicture(Bytes data) {
    // The longer side decides: 4096 x 4096 passes and 4097 x 10 is refused. A small file can
    // unpack into a huge picture, so the limit on its bytes is not enough.
    if (const Vec2i size = ReadImageSize(data); std::max(size.x, size.y) > MAX_PICTURE_SIDE)
        throw std::runtime_error(fmt::format("a picture of {} x {} pixels is too large", size.x, size.y));
    return DecodeTexture(std::move(data));
}

bool AssetBundleManager::IsCached(const std::string& id) const {
    std::error_code ignored;
    // The name is tested first because `CachePath` throws for a bad one; here that simply means
    // not cached.
    return IsPlainName(id) && fs::exists(CachePath(id), ignored);
}

void AssetBundleManager::ClearCache() {
    ReleaseBundle();
    Remove(CacheFolder());
}

void AssetBundleManager::ClearCache(const std::string& id) {
    if (!IsCached(id))
        return;
    Remove(CachePath(id));
    ReleaseBundle();
}

void AssetBundleManager::ReleaseBundle() {
    // While a download is pending no bundle is held, so this return also protects the id that
    // `AdvanceDownload` still needs.
    if (!m_bundle)
        return;
    m_bundle.reset();
    // Otherwise the next request for this id would be taken for one that has already failed.
    m_bundleID.clear();
}

} // namespace foundation
