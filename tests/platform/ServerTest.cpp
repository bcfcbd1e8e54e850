#include "platform/server/Server.h"

#include "engine/io/Codecs.h"
#include "engine/io/Files.h"
#include "engine/time/Clock.h"
#include "support/LogWatch.h"
#include "support/SmallDisk.h"
#include "support/outside/CannedServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ctime>
#include <limits>

using namespace engine;
using platform::Server;
namespace fs = std::filesystem;

namespace {

class Serving : public testing::Test {
protected:
    HttpRequest Get(const std::string& path) {
        return support::Finish(m_client, m_client.Get(m_server.address() + path));
    }
    HttpRequest Post(const std::string& path, const std::string& body) {
        return support::Finish(m_client, m_client.Post(m_server.address() + path, body));
    }

    TemporaryFolder m_folder;
    SteppedClock m_clock{{2027, 5, 6, 7, 8, 9}};
    Server m_server{m_clock, {.siteFolder = m_folder / "site", .dataFolder = m_folder.path()}};
    HttpClient m_client;
};

TEST_F(Serving, TellsTheTimeOfItsClock) {
    m_clock.Advance(0.25);
    EXPECT_EQ(Gunzip(DecodeBase64(Get("/").body()), 4096), R"({"data":{"servertime":"2027-05-06 07:08:09.250000"}})");
}

TEST_F(Serving, ServesItsSiteAndNothingElse) {
    WriteFile(m_folder / "site/live/versions.json", "{}");
    WriteFile(m_folder / "site-secret", "secret");
    fs::create_symlink(m_folder / "site-secret", m_folder / "site/link");

    EXPECT_EQ(Get("/live/versions.json").body(), "{}");
    for (const std::string& path : std::vector<std::string>{
             "/absent", "/live", "/link", "/..%2fsite-secret", "/live/%2e%2e%2f%2e%2e%2fsite-secret",
             "/" + (m_folder / "site-secret").string(), "/live/versions.json%00.png", "/" + std::string(4000, 'a')})
        EXPECT_EQ(Get(path).status(), 404) << path;
}

TEST_F(Serving, RefusesAPortThatIsTaken) {
    const std::string address = m_server.address();
    EXPECT_THAT(address, testing::StartsWith("http://127.0.0.1:"));
    EXPECT_THROW(Server(m_clock, {.port = std::stoi(address.substr(address.rfind(':') + 1))}), std::runtime_error);
}

TEST_F(Serving, KeepsWellFormedEventsWithoutTheirReceipts) {
    EXPECT_TRUE(Post("/collect", R"({"eventList": [{"eventName": "a", "userID": "u"}, {"eventName": "b\n",
        "eventParams": {"transactionReceipt": "r", "items": [{"receipt": "r", "amount": 2}]}}]})")
                    .succeeded());
    for (const char* body : {"garbage", "[]", "{}", R"({"eventList": [{"eventName": "c"}, 5]})"})
        EXPECT_EQ(Post("/collect", body).status(), 400) << body;

    EXPECT_EQ(ReadFile(m_folder / "analytics.jsonl"), R"({"eventName":"a","eventParams":{}}
{"eventName":"b\n","eventParams":{"items":[{"amount":2}]}}
)");
}

/// `count` events of `keys` parameters each, one of them a receipt.
std::string EventsWithParameters(std::size_t count, std::size_t keys) {
    std::string events;
    for (std::size_t event = 0; event < count; ++event) {
        std::string parameters = R"("receipt": "r")";
        for (std::size_t key = 1; key < keys; ++key)
            parameters += fmt::format(R"(, "p{}": {})", key, key);
        events += fmt::format(R"({}{{"eventName": "e", "eventParams": {{{}}}}})", event == 0 ? "" : ",", parameters);
    }
    return R"({"eventList": [)" + events + "]}";
}

TEST_F(Serving, TakesTimeInProportionToAnEventsParameters) {
    // The same bytes as one event or as a hundred: the processor time the server and this client spend on each must
    // be alike. A cost by the square of the keys would make the large one a hundred times dearer.
    const auto cost = [&](std::size_t count, std::size_t keys) {
        const std::string body = EventsWithParameters(count, keys);
        std::clock_t least = std::numeric_limits<std::clock_t>::max();
        for (int run = 0; run < 3; ++run) {
            const std::clock_t start = std::clock();
            EXPECT_EQ(Post("/collect", body).status(), 204);
            least = std::min(least, std::clock() - start);
        }
        return static_cast<double>(std::max<std::clock_t>(least, 1));
    };
    const double many = cost(100, 600);
    const double large = cost(1, 60'000);
    EXPECT_LT(large / many, 4) << "one event of 60000 keys: " << large / CLOCKS_PER_SEC
                               << " s, a hundred of 600: " << many / CLOCKS_PER_SEC << " s";
    EXPECT_THAT(ReadFile(m_folder / "analytics.jsonl"), testing::EndsWith(R"("p59998":59998,"p59999":59999}})"
                                                                          "\n"));
}

TEST_F(Serving, StartsANewEventFileWhenOneIsFull) {
    WriteFile(m_folder / "analytics.jsonl", Bytes(platform::EventLog::MAX_FILE_SIZE, '\n'));
    Post("/collect", R"({"eventList": [{"eventName": "a"}]})");
    EXPECT_LT(fs::file_size(m_folder / "analytics.jsonl"), 100);
    EXPECT_EQ(fs::file_size(m_folder / "analytics.jsonl.old"), platform::EventLog::MAX_FILE_SIZE);
}

TEST(EventLog, RefusesABatchThatWouldNotFitInOneFile) {
    const TemporaryFolder folder;
    platform::EventLog log(folder / "events.jsonl");
    log.Append(Json::array({{{"eventName", "kept"}}}));
    const Json many(Json::array_t(platform::EventLog::MAX_FILE_SIZE / 30, {{"eventName", "a"}}));

    EXPECT_THROW(log.Append(many), std::length_error);
    EXPECT_EQ(ReadFile(folder / "events.jsonl"), "{\"eventName\":\"kept\",\"eventParams\":{}}\n");
    EXPECT_FALSE(fs::exists(folder / "events.jsonl.old"));
}

/// Each line of the file, which must all be whole events.
std::vector<std::string> EventNames(const fs::path& file) {
    std::vector<std::string> names;
    const std::string content = ReadFile(file);
    for (std::size_t start = 0, end; (end = content.find('\n', start)) != std::string::npos; start = end + 1)
        names.push_back(ParseJson(std::string_view(content).substr(start, end - start)).at("eventName"));
    EXPECT_TRUE(content.empty() || content.back() == '\n') << "a line is cut short";
    return names;
}

TEST(EventLog, KeepsABatchWholeOrNotAtAllOnAFullDiskAndMendsALineCutShort) {
    const TemporaryFolder folder;
    support::SmallDisk disk(folder.path(), 256 << 10);
    if (!disk.mounted())
        GTEST_SKIP() << "a small disk cannot be mounted without root";
    const fs::path file = folder / "events.jsonl";
    WriteFile(file, "{\"eventName\":\"kept\",\"eventParams\":{}}\n{\"eventName\":\"cu");
    platform::EventLog log(file);
    const Json batch(Json::array_t(300, {{"eventName", "batch"}, {"eventParams", {{"text", std::string(40, 'x')}}}}));

    disk.Fill();
    EXPECT_THROW(log.Append(batch), std::exception);
    disk.Empty();
    log.Append(batch);
    const std::vector<std::string> names = EventNames(file);
    ASSERT_EQ(names.size(), 301u);
    EXPECT_EQ(names.front(), "kept");
    EXPECT_EQ(std::ranges::count(names, "batch"), 300);
}

TEST(EventLog, KeepsAnEventWithAnIdOnceEvenAfterItIsOpenedAgain) {
    const TemporaryFolder folder;
    const fs::path file = folder / "events.jsonl";
    const auto event = [](const char* name, const char* id = nullptr) {
        Json event = {{"eventName", name}};
        if (id)
            event["eventUUID"] = id;
        return event;
    };
    platform::EventLog(file).Append(Json::array({event("a", "1"), event("b"), event("a", "1"), event("b")}));
    platform::EventLog again(file);
    again.Append(Json::array({event("a", "1"), event("c", "2"), event("b")}));
    again.Append(Json::array({event("c", "2")}));
    EXPECT_THAT(EventNames(file), testing::ElementsAre("a", "b", "b", "c", "b"));
    EXPECT_THAT(ReadFile(file), testing::StartsWith(R"({"eventName":"a","eventUUID":"1","eventParams":{}})"));
}

TEST_F(Serving, AnswersTheConfigEngagementFromItsFile) {
    const auto engage = [&](const char* point) { return Post("/engage", WriteJson({{"decisionPoint", point}})); };
    EXPECT_EQ(engage("Config").body(), R"({"parameters":{}})");
    WriteFile(m_folder / "remote-config.json", R"({"parameters": {"config_a_b": 7}})");
    EXPECT_EQ(engage("Config").body(), R"({"parameters":{"config_a_b":7}})");
    EXPECT_EQ(engage("Other").body(), R"({"parameters":{}})");

    support::ExpectWarning("remote-config.json");
    WriteFile(m_folder / "remote-config.json", "{");
    EXPECT_EQ(engage("Config").status(), 500);
}

} // namespace
