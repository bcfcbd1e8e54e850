/*
 * Loads asset bundles through the manager from the game's resources, the cache folder and several
 * kinds of server, and checks what is held, cached and reported. A request only starts a download.
 * The stage must then step until the manager is idle, while callbacks add their outcomes to a list
 * that the tests compare. A successful outcome carries the number of bytes downloaded, and 0 shows
 * that no server was needed.
 */
#include "FoundationFixture.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/Texture.h"
#include "foundation/online/AssetBundleManager.h"
#include "platform/Deployment.h"
#include "platform/server/Server.h"
#include "support/HostileInputs.h"
#include "support/outside/CannedServer.h"
#include "support/outside/Eventually.h"
#include "support/outside/WebServer.h"

using namespace engine;
using namespace foundation;
using support::CannedServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

Bytes MakeBundle(std::string_view name) {
    // The level holds the bundle's own name, so reading it tells which bundle is loaded. One entry
    // is cut off on purpose and cannot be parsed.
    return Archive::Write({{"Level001.json", WriteJson(name)},
                           {"Broken.json", "{"},
                           {"Picture.bytes", EncodeWebp(Bitmap(6, 4, WHITE), 50)}});
}

class Bundles : public FoundationFixture {
protected:
    Bundles() {
        // The manager has already been started by now, so it must look up the address for each
        // request. Several tests rely on this and change it again.
        Shared<platform::Deployment>().contentServer = m_canned.address();
        m_canned.Answer(CannedServer::Reply(200, m_content));
        Pack("AssetBundles/packed", MakeBundle("packed"));
    }

    void Request(const std::string& id) {
        m_bundles.LoadExternalBundle(
            id,
            [this](const std::string& loaded, const Archive&, int bytes, TimeSpan) {
                m_outcomes.push_back(fmt::format("{} {}", loaded, bytes));
            },
            [this](const std::string&, float progress) { m_progress = progress; },
            [this](const std::string&, const std::string& error) { m_outcomes.push_back("error: " + error); });
    }
    bool RunUntil(const std::function<bool()>& condition) {
        return support::Eventually([&] {
            m_stage.Step();
            return condition();
        });
    }
    std::vector<std::string> Outcomes() {
        // Cancelled and replaced downloads report nothing, so waiting for an outcome could last
        // until the time runs out. The state becomes idle in any case.
        RunUntil([this] { return m_bundles.state() == AssetBundleManager::State::IDLE; });
        // Leaves the list empty for the next request.
        return std::exchange(m_outcomes, {});
    }
    /// The one outcome of a request.
    std::string Fetch(const std::string& id) {
        Request(id);
        const auto outcomes = Outcomes();
        // None or several outcomes come back as a printed list, which matches no expected text and
        // shows what happened.
        return outcomes.size() == 1 ? outcomes.front() : testing::PrintToString(outcomes);
    }
    std::string Downloaded(std::string_view id) const { return fmt::format("{} {}", id, m_content.size()); }
    // An empty value stands for no bundle or no such entry.
    Json level() const { return m_bundles.LoadJSON("Level001.json").value_or(Json()); }
    void StallHalfway() {
        const std::string reply = CannedServer::Reply(200, m_content);
        // The content ends the reply, so the headers arrive whole and only the last half of the
        // content is missing. The connection stays open, and progress rests near 0.5.
        m_canned.Answer(reply.substr(0, reply.size() - m_content.size() / 2), CannedServer::Then::STALL);
    }

    const Bytes m_content = MakeBundle("remote");
    CannedServer m_canned;
    AssetBundleManager& m_bundles = Start<AssetBundleManager>();
    std::vector<std::string> m_outcomes;
    float m_progress = 0;
};

TEST_F(Bundles, ADownloadIsCachedAndThenNeedsNoServer) {
    {
        // The folders repeat the path that the manager asks for, ending in the bundle's id.
        Pack("site/lumbrix/live/bundles/android/world", m_content);
        const platform::Server server(m_stage.clock(), {.siteFolder = m_resources / "site"});
        Shared<platform::Deployment>().contentServer = server.address();
        EXPECT_EQ(Fetch("world"), Downloaded("world"));
        EXPECT_EQ(m_progress, 1);
    }
    // The server has ended with the block above, so from here on any download would fail.
    Request("world");
    EXPECT_THAT(std::exchange(m_outcomes, {}), ElementsAre("world 0")) << "the held bundle is answered at once";

    // Replaces the held bundle, so that the next request has to read the file in the cache.
    m_bundles.LoadEmbeddedBundle("packed");
    EXPECT_EQ(Fetch("world"), "world 0");
    EXPECT_EQ(level(), "remote");

    m_bundles.ClearCache("world");
    EXPECT_THAT(Fetch("world"), StartsWith("error: "));
}

TEST_F(Bundles, OnlyACompleteSoundBundleEntersTheCache) {
    const std::string reply = CannedServer::Reply(200, m_content);
    std::string flipped = reply;
    // The name must lie uncompressed in the archive to be found here. The length stays the same,
    // so only a check of the contents can notice the change.
    flipped[flipped.find("remote")] = 'R';
    // Besides wrong statuses and broken replies, these include a complete reply that is no
    // archive, one that unpacks to far too much, and one whose entries overlap.
    for (const std::string& answer :
         {CannedServer::Reply(404, m_content), reply.substr(0, reply.size() - 1), flipped,
          CannedServer::Reply(200, "<html>Sign in to this network</html>"), CannedServer::Reply(200, ""),
          std::string("garbage\r\n\r\n"), std::string(), CannedServer::Reply(200, support::MakeArchiveBomb()),
          CannedServer::Reply(200, support::MakeOverlappingArchive(10))}) {
        m_canned.Answer(answer);
        EXPECT_THAT(Fetch("world"), StartsWith("error: ")) << answer.substr(0, 100);
        EXPECT_FALSE(m_bundles.IsCached("world"));
        EXPECT_EQ(level(), Json());
    }
    // The failures must not stand in the way of a later good reply for the same id.
    m_canned.Answer(reply);
    EXPECT_EQ(Fetch("world"), Downloaded("world"));
}

TEST_F(Bundles, ADamagedCachedCopyIsFetchedAgain) {
    Bytes damaged = m_content;
    damaged[damaged.find("remote")] = 'R';
    WriteFile(runtime().dataFolder() / "BundleCache/world", damaged);
    // A file of that name is enough to count as cached. The damage is noticed only on loading,
    // which then downloads and replaces it.
    ASSERT_TRUE(m_bundles.IsCached("world"));
    EXPECT_EQ(Fetch("world"), Downloaded("world"));
    EXPECT_EQ(ReadFile(runtime().dataFolder() / "BundleCache/world"), m_content);
}

TEST_F(Bundles, AWorldIsPlayableEvenIfItCannotBeCached) {
    support::ExpectWarning("Could not cache the bundle");
    // A file takes the place of the cache folder, so nothing can be written below it.
    WriteFile(runtime().dataFolder() / "BundleCache", "in the way");
    EXPECT_EQ(Fetch("world"), Downloaded("world"));
    EXPECT_EQ(level(), "remote");
}

TEST_F(Bundles, AStalledDownloadShowsItsProgressAndCanBeCancelled) {
    m_bundles.LoadEmbeddedBundle("packed");
    StallHalfway();
    Request("world");
    ASSERT_TRUE(RunUntil([&] { return m_progress > 0.4f; }));
    EXPECT_LT(m_progress, 0.6f);
    // Starting a download lets go of the bundle held before, and no packed one can be loaded
    // meanwhile.
    EXPECT_EQ(level(), Json());
    EXPECT_EQ(m_bundles.LoadEmbeddedBundle("packed"), nullptr);
    // The same id again is refused at once, and the running download goes on. A different id would
    // replace it.
    Request("world");
    EXPECT_THAT(std::exchange(m_outcomes, {}), ElementsAre("error: Loading already in progress"));

    m_bundles.CancelLoading();
    // Cancelling calls neither the success nor the error callback.
    EXPECT_THAT(Outcomes(), IsEmpty());
    EXPECT_FALSE(runtime().http().busy());
    EXPECT_FALSE(m_bundles.IsCached("world"));
}

TEST_F(Bundles, ADownloadFromAServerThatFallsSilentFailsAndCanBeRepeated) {
    // Short enough for the test to wait for. The default returns before the repeat, so that a slow
    // machine does not fail it.
    m_bundles.SetStallTimeout(0.5);
    StallHalfway();
    EXPECT_THAT(Fetch("world"), StartsWith("error: "));
    EXPECT_FALSE(m_bundles.IsCached("world"));

    m_bundles.SetStallTimeout(HttpOptions().stallTimeout);
    m_canned.Answer(CannedServer::Reply(200, m_content));
    EXPECT_EQ(Fetch("world"), Downloaded("world"));
}

TEST_F(Bundles, OverHttpsOnlyATrustedServerIsBelieved) {
    Pack("site/lumbrix/live/bundles/android/world", m_content);
    const support::WebServer server(m_resources / "site");
    Shared<platform::Deployment>().contentServer = server.address();
    EXPECT_THAT(Fetch("world"), HasSubstr("certificate"));
    EXPECT_FALSE(m_bundles.IsCached("world"));

    // The server's certificate is its own authority here, so the same request succeeds once the
    // client knows it.
    runtime().http().SetCaFile(server.certificate());
    EXPECT_EQ(Fetch("world"), Downloaded("world"));
    EXPECT_EQ(level(), "remote");
}

TEST_F(Bundles, ANewDownloadSilentlyReplacesTheRunningOneAndMayStartInACallback) {
    StallHalfway();
    Request("first");
    ASSERT_TRUE(RunUntil([&] { return m_progress > 0; }));
    m_canned.Answer(CannedServer::Reply(200, m_content));
    // The lambda is the progress callback, so the third download starts while the second is still
    // running and replaces it from within. The two empty callbacks must be tolerated, and neither
    // replaced download may report anything.
    m_bundles.LoadExternalBundle("second", {}, [this](auto&&...) { Request("third"); }, {});
    EXPECT_THAT(Outcomes(), ElementsAre(Downloaded("third")));
}

TEST_F(Bundles, AnIdCannotLeaveItsFolderOrChangeTheAddress) {
    WriteFile(runtime().dataFolder() / "profile.dat", "precious");
    // With this folder in place, "../profile.dat" leads to the file just written, so a careless
    // ClearCache would really delete it.
    std::filesystem::create_directory(runtime().dataFolder() / "BundleCache");
    // The first ids would leave the folder, and the ones with ?, # or % would change the meaning
    // of the address.
    for (const char* id :
         {"../profile.dat", "../AssetBundles/packed", "..", ".", "/etc/passwd", "a?b", "a#b", "%2e", ""}) {
        EXPECT_EQ(m_bundles.LoadEmbeddedBundle(id), nullptr) << id;
        EXPECT_THAT(Fetch(id), HasSubstr("is not a bundle id"));
        m_bundles.ClearCache(id);
    }
    EXPECT_THAT(m_canned.requests(), IsEmpty());
    EXPECT_EQ(ReadFile(runtime().dataFolder() / "profile.dat"), "precious");
}

TEST_F(Bundles, APackedBundleLoadsAgainAfterTheCacheIsCleared) {
    // Puts a bundle into the cache, so that there is something to clear.
    Fetch("world");
    for (const auto& clear :
         std::vector<std::function<void()>>{[&] { m_bundles.ClearCache("world"); }, [&] { m_bundles.ClearCache(); }}) {
        ASSERT_TRUE(m_bundles.LoadEmbeddedBundle("packed"));
        clear();
        // Clearing drops the held bundle too, even if it is a packed one and only another id was
        // named. Loading it again must not be skipped as already done.
        EXPECT_EQ(level(), Json());
        EXPECT_TRUE(m_bundles.LoadEmbeddedBundle("packed"));
        EXPECT_EQ(level(), "packed");
    }
}

TEST_F(Bundles, UnreadableEntriesGiveNothingAndSourceFilesComeFirst) {
    m_bundles.LoadEmbeddedBundle("packed");
    EXPECT_FALSE(m_bundles.LoadJSON("Broken.json") || m_bundles.LoadJSON("Absent.json") ||
                 m_bundles.LoadImage("Absent"));

    Pack("source/Level001.json", R"("edited")");
    m_bundles.SetSourceFolder(m_resources / "source");
    EXPECT_EQ(level(), "edited");
    // The source folder has no such picture, so it comes from the bundle. The name is given
    // without its ending.
    EXPECT_EQ(m_bundles.LoadImage("Picture")->size(), Vec2i(6, 4));
    // The path would lead out of the source folder.
    EXPECT_FALSE(m_bundles.LoadJSON("../JSON/Deployment.json"));

    // Sound, but decoding it would take 64 MiB for a picture larger than any the game shows.
    Pack("source/Huge.bytes", support::MakeLargePng(AssetBundleManager::MAX_PICTURE_SIDE + 1));
    EXPECT_FALSE(m_bundles.LoadImage("Huge"));
}

} // namespace
