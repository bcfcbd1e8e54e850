#pragma once

#include "engine/core/Json.h"
#include "engine/io/Archive.h"
#include "engine/net/HttpClient.h"
#include "engine/time/TimeSpan.h"
#include "foundation/managers/ManagerBase.h"

#include <functional>
#include <optional>

namespace engine {
class Texture;
}

namespace foundation {

/// Holds one world's bundle at a time, packed or downloaded, and reads level files and pictures from it.
/// A download is kept in a cache below the profile folder, and is not asked for again until it is cleared.
class AssetBundleManager : public Manager<AssetBundleManager> {
public:
    enum class State { IDLE, DOWNLOADING };

    /// Level files and pictures of ours are a few kilobytes and a few hundred, and no picture is larger than 1280
    /// pixels a side: one beyond these is damaged, and is refused before it is parsed or decoded.
    static constexpr std::size_t MAX_JSON_SIZE = std::size_t{256} << 10;
    static constexpr std::size_t MAX_PICTURE_SIZE = std::size_t{16} << 20;
    static constexpr int MAX_PICTURE_SIDE = 4096;

    /// `bytesDownloaded` is 0 for a bundle that was already held or cached.
    using LoadedCallback = std::function<void(const std::string& id, const engine::Archive& bundle, int bytesDownloaded,
                                              engine::TimeSpan duration)>;
    using ProgressCallback = std::function<void(const std::string& id, float progress)>;
    using ErrorCallback = std::function<void(const std::string& id, const std::string& error)>;

    void Init() override { SetInitialized(); }
    State state() const { return m_download ? State::DOWNLOADING : State::IDLE; }

    /// Null during a download, and if there is no such packed bundle.
    const engine::Archive* LoadEmbeddedBundle(const std::string& id);
    /// Answers within the call for the bundle already held, and in a later frame otherwise. It drops a download of
    /// another bundle without telling its requester. Any callback may be empty.
    void LoadExternalBundle(const std::string& id, LoadedCallback onLoaded, ProgressCallback onProgress,
                            ErrorCallback onError);
    /// The seconds without a byte after which a download fails.
    void SetStallTimeout(double seconds) { m_downloadOptions.stallTimeout = seconds; }
    /// No callback follows.
    void CancelLoading() { m_download.reset(); }

    /// Files in this folder are read in place of the held bundle's, or without one. An empty path turns that off.
    void SetSourceFolder(std::filesystem::path folder) { m_sourceFolder = std::move(folder); }
    bool HasSourceFile(const std::string& path) const;

    /// These give nothing when no bundle is held, and for an entry that is missing, unreadable or too large.
    std::optional<engine::Json> LoadJSON(const std::string& path) const;
    /// The path's ending ".bytes" may be left out.
    std::shared_ptr<engine::Texture> LoadImage(const std::string& path) const;
    /// Refuses a picture beyond `MAX_PICTURE_SIDE` before decoding it. Throws std::runtime_error.
    static std::shared_ptr<engine::Texture> DecodePicture(engine::Bytes data);

    bool IsCached(const std::string& id) const;
    /// Both release the held bundle, whichever it is; the second does nothing unless `id` is cached.
    void ClearCache();
    void ClearCache(const std::string& id);

    /// These throw for an id that is not a plain file name.
    static std::filesystem::path GetEmbeddedBundlePath(const std::string& id);
    static std::string GetExternalBundlePath(const std::string& id);

private:
    struct Download {
        LoadedCallback onLoaded;
        ProgressCallback onProgress;
        ErrorCallback onError;
        double startTime = 0;
        /// Empty until the cache has been tried.
        engine::HttpRequest request;
    };

    void Update(const engine::FrameTime& time) override;
    /// The bytes downloaded, once the bundle is held. Throws when the download has failed.
    std::optional<int> AdvanceDownload();
    void Deliver(const Download& download, int bytesDownloaded, engine::TimeSpan duration) const;
    void ReleaseBundle();
    engine::Bytes ReadAsset(const std::string& path, std::size_t maxSize) const;

    /// The bundle held, being downloaded or last asked for.
    std::string m_bundleID;
    std::optional<engine::Archive> m_bundle;
    std::optional<Download> m_download;
    /// A slow line may take as long as it needs, provided that bytes keep coming.
    engine::HttpOptions m_downloadOptions{.timeout = 0, .maxSize = engine::Archive::MAX_SIZE};
    std::filesystem::path m_sourceFolder;
};

} // namespace foundation
