#include "engine/io/Files.h"
#include "engine/time/Clock.h"
#include "platform/server/EventLog.h"
#include "platform/server/GuardedHttpServer.h"
#include "platform/server/Server.h"
#include "support/Folders.h"
#include "support/outside/Eventually.h"
#include "support/outside/Process.h"
#include "support/outside/RawClient.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <map>
#include <sstream>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;
using platform::EventLog;
using support::RawClient;
namespace fs = std::filesystem;

namespace {

/// `middle` `count` times between `head` and `tail`, packed by gzip at its best, without ever holding it all unpacked.
std::string GzipOfRepeats(std::string_view head, std::string_view middle, std::size_t count, std::string_view tail) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::string packed;
    const auto pack = [&](std::string_view piece, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        stream.avail_in = static_cast<uInt>(piece.size());
        do {
            char buffer[1 << 16];
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            packed.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    pack(head, Z_NO_FLUSH);
    for (std::size_t i = 0; i < count; ++i)
        pack(middle, Z_NO_FLUSH);
    pack(tail, Z_FINISH);
    deflateEnd(&stream);
    return packed;
}

/// One event whose parameter is 300 MB of one letter: about 306 KB once packed, well under the limit of a body.
const std::string& GzipBomb() {
    static const std::string bomb = GzipOfRepeats(R"({"eventList": [{"eventName": "bomb", "eventParams": {"a": ")",
                                                  std::string(1 << 20, 'a'), 300, R"("}}]})");
    return bomb;
}

std::string Post(std::string_view path, std::string_view headers, std::string_view body) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n{}", path, headers,
                       body.size(), body);
}

/// A request to `path` whose body is `middle` `count` times between `head` and `tail`, a chunk each.
std::string Chunked(std::string_view path, std::string_view head, std::string_view middle, std::size_t count,
                    std::string_view tail) {
    std::string request =
        fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n", path);
    const auto chunk = [&](std::string_view piece) { request += fmt::format("{:x}\r\n{}\r\n", piece.size(), piece); };
    chunk(head);
    for (std::size_t i = 0; i < count; ++i)
        chunk(middle);
    chunk(tail);
    return request + "0\r\n\r\n";
}

constexpr std::string_view ORDINARY_REQUEST = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

/// The status of an answer such as "HTTP/1.1 200 OK", or 0 for none.
int StatusOf(const std::optional<std::string>& answer) {
    return answer && answer->starts_with("HTTP/1.1 ") ? std::atoi(answer->c_str() + 9) : 0;
}

/// A line of a process's status such as "VmHWM", in bytes.
std::size_t MemoryOf(int process, std::string_view line) {
    const std::string status = ReadFile(fmt::format("/proc/{}/status", process));
    return std::stoul(status.substr(status.find(fmt::format("{}:", line)) + line.size() + 1)) << 10;
}

/// The most the program has held in memory at once, in bytes.
std::size_t PeakMemory(int process) {
    return MemoryOf(process, "VmHWM");
}

/// The connections to a loopback port that its server has not begun to close.
std::size_t OpenConnectionsOf(int port) {
    std::istringstream table(ReadFile("/proc/net/tcp"));
    const std::string local = fmt::format("0100007F:{:04X}", port);
    std::size_t count = 0;
    // Each line after the first: "sl local_address rem_address st ...", the state 01 being an established connection.
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string slot, from, to, state;
        fields >> slot >> from >> to >> state;
        count += from == local && state == "01";
    }
    return count;
}

std::size_t ThreadsOf(int process) {
    const fs::directory_iterator threads(fmt::format("/proc/{}/task", process));
    return static_cast<std::size_t>(std::distance(begin(threads), end(threads)));
}

/// The server inside the game, or the one of `lumbrix-server`: both must hold up alike.
class HostileClients : public testing::TestWithParam<bool> {
protected:
    HostileClients() {
        fs::create_directories(m_folder / "site");
        if (GetParam()) {
            m_program.emplace(std::vector<std::string>{support::BuildFolder() / "lumbrix-server", "--port", "0",
                                                       "--site", m_folder / "site", "--data-dir", m_folder.path()});
            EXPECT_TRUE(support::Eventually([&] { return m_program->output().ends_with('\n'); }));
            m_port = std::stoi(m_program->output().substr(m_program->output().rfind(':') + 1));
        } else {
            m_server.emplace(m_clock,
                             platform::Server::Options{.siteFolder = m_folder / "site", .dataFolder = m_folder.path()});
            m_port = std::stoi(m_server->address().substr(m_server->address().rfind(':') + 1));
        }
    }

    std::optional<std::string> Exchange(std::string_view request) { return support::Exchange(m_port, request); }

    /// The process the server runs in: the program, or this one.
    int ServerProcess() const { return m_program ? m_program->id() : getpid(); }

    /// Each file of the data folder holds no more than a log may.
    void ExpectLogsWithinBound() {
        for (const auto& entry : fs::directory_iterator(m_folder.path())) {
            if (entry.is_regular_file()) {
                EXPECT_LE(entry.file_size(), EventLog::MAX_FILE_SIZE) << entry.path();
            }
        }
    }

    /// A program of its own shows what the server held in memory: far less than what was sent to it unpacks to.
    void ExpectLittleMemoryHeld() {
        if (m_program) {
            EXPECT_LT(PeakMemory(m_program->id()), 100 << 20);
        }
    }

    TemporaryFolder m_folder;
    SteppedClock m_clock{{2027, 5, 6, 7, 8, 9}};
    std::optional<platform::Server> m_server;
    std::optional<support::Process> m_program;
    int m_port = 0;
};

INSTANTIATE_TEST_SUITE_P(, HostileClients, testing::Bool(),
                         [](const auto& info) { return info.param ? "Program" : "BuiltIn"; });

TEST_P(HostileClients, RefuseABodyThatUnpacksBeyondTheLimit) {
    const std::string event = R"({"eventName": "a", "eventParams": {"text": "aaaaaaaaaaaaaaaaaaaaaaaa"}},)";
    for (const char* path : {"/collect", "/attribution/events"}) {
        for (const std::string& request :
             {Post(path, "Content-Encoding: gzip\r\n", GzipBomb()),
              Chunked(path, R"({"eventList": [)", event, 200'000, R"({"eventName": "last"}]})")}) {
            EXPECT_EQ(StatusOf(Exchange(request)), 413) << request.substr(0, 80);
        }
    }
    // Nor may a route that takes no body unpack one.
    EXPECT_EQ(StatusOf(Exchange(Post("/nowhere", "Content-Encoding: gzip\r\n", GzipBomb()))), 404);
    EXPECT_EQ(StatusOf(Exchange(Post("/engage", "Content-Encoding: gzip\r\n", GzipBomb()))), 413);
    // No other route takes a body, so the limit of one is nothing.
    EXPECT_EQ(StatusOf(Exchange(fmt::format("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Encoding: gzip\r\n"
                                            "Content-Length: {}\r\n\r\n{}",
                                            GzipBomb().size(), GzipBomb()))),
              413);

    ExpectLogsWithinBound();
    EXPECT_FALSE(fs::exists(m_folder / "analytics.jsonl"));
    EXPECT_FALSE(fs::exists(m_folder / "attribution.jsonl"));
    ExpectLittleMemoryHeld();
    EXPECT_EQ(StatusOf(Exchange(Post("/collect", "", R"({"eventList": [{"eventName": "after"}]})"))), 204);
}

TEST_P(HostileClients, RefuseAPlainBodyBeyondTheLimit) {
    constexpr std::size_t LIMIT = platform::GuardedHttpServer::MAX_BODY_SIZE;
    const auto events = [](std::size_t size) {
        std::string body = R"({"eventList": [{"eventName": "a", "eventParams": {"text": ")";
        body.resize(size - 5, 'a');
        return body + R"("}}]})";
    };
    EXPECT_EQ(StatusOf(Exchange(Post("/collect", "", events(LIMIT)))), 204);
    for (const std::size_t size : {LIMIT + 1, 3 * LIMIT})
        EXPECT_EQ(StatusOf(Exchange(Post("/collect", "", events(size)))), 413) << size;
    const std::string halves = events(LIMIT + 1);
    EXPECT_EQ(StatusOf(Exchange(Chunked("/collect", halves.substr(0, LIMIT / 2), "", 0, halves.substr(LIMIT / 2)))),
              413);
}

TEST_P(HostileClients, RefuseToRepeatAFileInManyRanges) {
    // Beyond the first piece that the server reads of a file, and never the same ten bytes twice in a row.
    Bytes bundle;
    for (int i = 0; bundle.size() < (128 << 10); ++i)
        bundle += fmt::format("{:010}", i);
    WriteFile(m_folder / "site/bundle", bundle);
    std::string ranges = "bytes=0-";
    for (int i = 0; i < 2000; ++i)
        ranges += ",0-";
    const auto answer = Exchange(fmt::format("GET /bundle HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: {}\r\n\r\n", ranges));
    EXPECT_EQ(StatusOf(answer), 416);
    ExpectLittleMemoryHeld();
    const auto one = Exchange("GET /bundle HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: bytes=70000-70009\r\n\r\n");
    EXPECT_EQ(StatusOf(one), 206);
    EXPECT_THAT(one.value_or(""), testing::EndsWith("\r\n\r\n0000007000"));
}

TEST_P(HostileClients, KeepEachLogWithinItsBoundOverManyRequests) {
    std::string small = R"({"eventList": [{"eventName": "first"})";
    while (small.size() < 1'000'000)
        small += fmt::format(R"(,{{"eventName": "{}", "eventParams": {{"text": "{:a>300}"}}}})", small.size(), "");
    small += "]}";
    const std::string packedSmall = GzipOfRepeats("", small, 1, "");
    const std::string packedLarge =
        GzipOfRepeats(R"({"eventList": [{"eventName": "a"})",
                      fmt::format(R"(,{{"eventName": "b", "eventParams": {{"text": "{:b>1000}"}}}})", ""), 5000, "]}");
    for (int i = 0; i < 12; ++i) {
        for (const char* path : {"/collect", "/attribution/events"}) {
            EXPECT_EQ(StatusOf(Exchange(Post(path, "Content-Encoding: gzip\r\n", packedSmall))), 204) << i;
            EXPECT_EQ(StatusOf(Exchange(Post(path, "Content-Encoding: gzip\r\n", packedLarge))), 413) << i;
            ExpectLogsWithinBound();
        }
    }
    EXPECT_THAT(ReadFile(m_folder / "analytics.jsonl"), testing::EndsWith(std::string(300, 'a') + "\"}}\n"));
    EXPECT_TRUE(fs::exists(m_folder / "attribution.jsonl.old"));
}

TEST_P(HostileClients, AnswerAtOnceWhileSlowClientsSendTheirRequests) {
    std::vector<std::unique_ptr<RawClient>> slowHeads;
    std::vector<std::unique_ptr<RawClient>> slowBodies;
    for (int i = 0; i < 32; ++i) {
        slowHeads.push_back(std::make_unique<RawClient>(m_port));
        slowHeads.back()->Send("POST /collect HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    }
    for (int i = 0; i < 16; ++i) {
        slowBodies.push_back(std::make_unique<RawClient>(m_port));
        slowBodies.back()->Send("POST /collect HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n{");
    }
    // A byte each a few tenths of a second: enough to outlast any wait for the next byte.
    std::atomic<bool> done = false;
    std::thread trickle([&] {
        for (int step = 0; step < 100 && !done; ++step) {
            for (const auto& client : slowHeads)
                client->Send("a");
            for (const auto& client : slowBodies)
                client->Send(" ");
            std::this_thread::sleep_for(150ms);
        }
    });

    EXPECT_EQ(StatusOf(Exchange(ORDINARY_REQUEST)), 200);
    EXPECT_TRUE(support::Eventually(
        [&] { return std::ranges::all_of(slowHeads, [](const auto& client) { return client->closed(); }); }, 10s))
        << "a client that is slow to send its head keeps its connection";
    done = true;
    trickle.join();
}

TEST_P(HostileClients, RefuseAtOnceWhileEveryConnectionIsBeingAnswered) {
    // Far more than the buffers of a connection hold, so that each answer waits on its reader.
    constexpr std::size_t SIZE = 8 << 20;
    WriteFile(m_folder / "site/bundle", Bytes(SIZE, 'b'));
    constexpr std::size_t OPEN = platform::GuardedHttpServer::MAX_CONNECTIONS;
    std::vector<std::unique_ptr<RawClient>> readers;
    for (std::size_t i = 0; i < OPEN; ++i) {
        readers.push_back(std::make_unique<RawClient>(m_port));
        readers.back()->Send("GET /bundle HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    // A few kilobytes each a tenth of a second: slow, but never so slow that the server gives up on a reader.
    std::vector<std::atomic<std::size_t>> received(OPEN);
    std::atomic<bool> done = false;
    std::thread trickle([&] {
        while (!done) {
            for (std::size_t i = 0; i < OPEN; ++i)
                received[i] += readers[i]->Receive(4096);
            std::this_thread::sleep_for(100ms);
        }
    });
    const auto receivedNow = [&] { return std::vector<std::size_t>(received.begin(), received.end()); };
    EXPECT_TRUE(support::Eventually(
        [&] { return std::ranges::none_of(receivedNow(), [](std::size_t size) { return size == 0; }); }, 10s));

    // Held back until a connection ends, it would wait as long as the slowest reader. Refused, it must still see why,
    // not a connection reset under the request it sent.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(StatusOf(support::Exchange(m_port, ORDINARY_REQUEST, 2s)), 503) << i;
    // Nor may a client that sends all of its request before it reads find the connection reset.
    const std::string events =
        Post("/collect", "", fmt::format(R"({{"eventList": [{{"eventName": "{:a>900000}"}}]}})", ""));
    for (int i = 0; i < 5; ++i) {
        RawClient client(m_port);
        EXPECT_TRUE(client.Send(events)) << i;
        EXPECT_EQ(StatusOf(client.Exchange("", 2s)), 503) << i;
    }

    done = true;
    trickle.join();
    for (std::size_t i = 0; i < OPEN; ++i) {
        const auto rest = readers[i]->Exchange("", 10s);
        ASSERT_TRUE(rest) << i;
        EXPECT_GT(received[i] + rest->size(), SIZE) << "the answer to " << i << " was cut off to make room";
    }
    // Each connection ends once its reader closes it, after the server has sent all.
    readers.clear();
    EXPECT_TRUE(support::Eventually([&] { return StatusOf(Exchange(ORDINARY_REQUEST)) == 200; }, 2s))
        << "the server still refuses once its readers have gone";
}

TEST_P(HostileClients, AnswerWhileEveryConnectionWaitsOnAClientThatNeverReads) {
    // Far more than the buffers of a connection hold, so that each answer waits on its reader.
    constexpr std::size_t SIZE = 8 << 20;
    WriteFile(m_folder / "site/bundle", Bytes(SIZE, 'b'));
    const std::size_t memoryBefore = MemoryOf(ServerProcess(), "VmRSS");
    const std::size_t threadsBefore = ThreadsOf(ServerProcess());

    constexpr std::size_t OPEN = platform::GuardedHttpServer::MAX_CONNECTIONS;
    std::vector<std::unique_ptr<RawClient>> stuck;
    for (std::size_t i = 0; i < OPEN; ++i) {
        stuck.push_back(std::make_unique<RawClient>(m_port));
        stuck.back()->Send("GET /bundle HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    EXPECT_TRUE(support::Eventually(
        [&] { return std::ranges::none_of(stuck, [](const auto& client) { return client->waiting() == 0; }); }, 30s))
        << "the server does not answer every client";
    EXPECT_LT(MemoryOf(ServerProcess(), "VmRSS"), memoryBefore + (32 << 20)) << "the server holds the answers";

    // Each is answered, or refused as the documented answer says until a connection is free; never dropped.
    std::map<int, int> statuses;
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(support::Eventually([&] {
            const int status = StatusOf(Exchange(ORDINARY_REQUEST));
            ++statuses[status];
            return status != 503;
        }));
    }
    EXPECT_EQ(statuses[200], 16);
    EXPECT_EQ(statuses.size(), statuses.contains(503) ? 2 : 1) << "other answers: " << testing::PrintToString(statuses);
    // Each took the place of one that waited on its client, and only that: the rest are still being answered.
    EXPECT_GE(OpenConnectionsOf(m_port), OPEN - 16) << "the server gave up on the others first";

    // The server gives up on the rest too, and keeps no more than it did before them.
    EXPECT_TRUE(support::Eventually([&] { return ThreadsOf(ServerProcess()) <= threadsBefore; }, 60s))
        << ThreadsOf(ServerProcess()) - threadsBefore << " connections are still held";
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer keeps freed memory aside for a while, so a server in this process shows what it gave back only
    // when it runs apart.
    if (!m_program)
        return;
#endif
    EXPECT_LT(MemoryOf(ServerProcess(), "VmRSS"), memoryBefore + (32 << 20)) << "the server keeps what it held";
}

TEST_P(HostileClients, CloseAConnectionWhoseHeadNeverEnds) {
    for (const std::string_view piece : {"X-Header: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\n",
                                         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}) {
        RawClient client(m_port);
        client.Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        // Far more than any head, as fast as the server takes it, for as long as a head may take to come.
        const std::string pieces = [&] {
            std::string repeated;
            while (repeated.size() < 4096)
                repeated += piece;
            return repeated;
        }();
        const auto end = std::chrono::steady_clock::now() + 5s;
        bool taken = true;
        while (taken && std::chrono::steady_clock::now() < end)
            taken = client.Send(pieces);
        EXPECT_FALSE(taken) << "the server still reads the head " << piece;
    }
    ExpectLittleMemoryHeld();
}

TEST_P(HostileClients, AnswerAtOnceBesideManyIdleConnections) {
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 500; ++i)
        idle.push_back(std::make_unique<RawClient>(m_port));

    EXPECT_EQ(StatusOf(Exchange(ORDINARY_REQUEST)), 200);
    EXPECT_TRUE(support::Eventually(
        [&] { return std::ranges::all_of(idle, [](const auto& client) { return client->closed(); }); }, 10s))
        << "an idle client keeps its connection";
}

} // namespace
