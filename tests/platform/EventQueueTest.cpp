/*
 * Drives the analytics queue against two servers: the real one, which writes events to a file, and
 * a canned one, which gives a chosen answer and counts requests. The cases push numbered events,
 * let simulated time pass and compare what arrived or how often it was tried. Together they pin
 * batching, growing pauses between attempts, the limit on waiting events and what happens on
 * quitting, for which destroying the queue stands in.
 */
#include "platform/analytics/EventQueue.h"

#include "engine/io/Files.h"
#include "engine/time/Clock.h"
#include "platform/server/Server.h"
#include "support/EventFiles.h"
#include "support/LogWatch.h"
#include "support/outside/CannedServer.h"
#include "support/outside/Eventually.h"
#include "support/stages/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace platform;
using support::CannedServer;

namespace {

class Queueing : public testing::Test {
protected:
    // Replaces a queue that is still open, destroying the old one first.
    void Open(const std::string& address) { queue.emplace(address + "/collect/api", Json{{"userID", "u"}}); }

    void Push(int from, int to) {
        for (int number = from; number < to; ++number)
            queue->Push("counted", {{"number", number}});
    }

    void Wait(double seconds) {
        // Sixty frames make a second. Requests are seen through after each frame, so the retry
        // times depend on simulated time and not on the speed of the network.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            stage.Step();
            support::FinishRequests(runtime().http());
        }
    }

    std::vector<int> Received() const {
        std::vector<int> numbers;
        for (const auto& parameters : support::ReadEvents(folder / "data/analytics.jsonl", "counted"))
            numbers.push_back(parameters["number"]);
        return numbers;
    }

    support::Stage stage;
    TemporaryFolder folder;
    Server server{runtime().clock(), {.dataFolder = folder / "data"}};
    CannedServer canned;
    // Declared last and so destroyed first, while the servers, the folder and the runtime still
    // exist.
    std::optional<EventQueue> queue;
};

TEST_F(Queueing, KeepsTheBatchUnderWayAndTheNewestEventsUntilTheServerRecovers) {
    support::ExpectWarning("could not answer");
    // A plain file in the folder's place makes the server fail until it is removed.
    WriteFile(folder / "data", "a file, where the server needs a folder");
    Open(server.address());
    Push(0, 2);
    Wait(0.1);
    Push(2, 1500);
    Wait(3);
    // The attempts at 0 and 2 seconds have failed by now, at 3.1. The next is due at 6, within the
    // wait that follows.
    std::filesystem::remove(folder / "data");
    Wait(4);

    std::vector<int> expected{0, 1};
    // The batch under way, 0 and 1, is kept apart from the limit. Of the 1498 events pushed after
    // it the newest 1000 remain, so 2 to 499 are dropped.
    for (int number = 500; number < 1500; ++number)
        expected.push_back(number);
    EXPECT_EQ(Received(), expected);
}

TEST_F(Queueing, SendsInBatchesAndRetriesEverMoreSlowlyUnlessRefused) {
    // Within 15 seconds, a failing batch is tried at 0, 2, 6 and 14.
    for (const auto& [status, requests] : {std::pair{200, 3u}, {400, 3u}, {429, 4u}, {503, 4u}}) {
        canned.Answer(CannedServer::Reply(status, "no JSON"));
        const std::size_t before = canned.requests().size();
        Open(canned.address());
        Push(0, 250);
        Wait(15);
        EXPECT_EQ(canned.requests().size() - before, requests) << status;
        queue.reset();
    }
}

TEST_F(Queueing, GoesOnWhilePausedAndSendsTheRestOnQuitting) {
    Open(server.address());
    runtime().SetPaused(true);
    Push(0, 1);
    Wait(0.1);
    EXPECT_THAT(Received(), testing::ElementsAre(0));
    Push(1, 3);
    // No frame runs after the last push, so only quitting can send these two. The server may write
    // them a little later, hence the repeated look.
    queue.reset();
    EXPECT_TRUE(support::Eventually([&] { return Received().size() == 3; }));
}

TEST_F(Queueing, AServerThatNeverAnswersHoldsUpNeitherFramesNorQuitting) {
    canned.Answer("", CannedServer::Then::STALL);
    Open(canned.address());
    Push(0, 250);
    const SystemClock stopwatch;
    // Steps the frames directly instead of using Wait(), since no request can finish here.
    stage.Step(100);
    EXPECT_TRUE(runtime().http().busy());
    queue.reset();
    EXPECT_LT(stopwatch.realTime(), HttpOptions().stallTimeout);
    // One batch is under way at a time, so the stalled one holds back the rest; it may not even
    // have been counted yet.
    EXPECT_LE(canned.requests().size(), 1u);
}

TEST_F(Queueing, SaysWhenAnEventWasTakenOrRefusedButNeitherWhileItIsTriedAgainNorWhenItIsDropped) {
    for (const auto& [status, settles] : {std::pair{204, true}, {400, true}, {503, false}}) {
        canned.Answer(CannedServer::Reply(status, ""));
        const std::size_t before = canned.requests().size();
        int settled = 0;
        Open(canned.address());
        queue->Push("counted", {{"number", 0}}, "the-same-id", [&] { ++settled; });
        Wait(1);
        EXPECT_EQ(settled, settles ? 1 : 0) << status;
        // Shows that the event was really tried, so silence after a 503 means a retry to come and
        // not an idle queue.
        EXPECT_GT(canned.requests().size(), before);
        queue.reset();
        EXPECT_EQ(settled, settles ? 1 : 0) << status << ", after quitting";
    }
    // One pushed out to make room is never sent.
    int settled = 0;
    Open(canned.address());
    queue->Push("counted", {{"number", 0}}, "first", [&] { ++settled; });
    // Together with the first event this is one more than the queue holds. No frame has run, so
    // the oldest is not yet under way and is the one to go.
    Push(1, EventQueue::CAPACITY + 1);
    canned.Answer(CannedServer::Reply(204, ""));
    Wait(1);
    EXPECT_EQ(settled, 0);
}

} // namespace
