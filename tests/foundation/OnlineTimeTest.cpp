/*
 * Runs the online clock against a local server with prepared answers. The fixture enters that
 * server's address in the deployment and prepares an answer of noon; a test starts the manager,
 * lets the request finish and steps a frame, then compares the manager's time with the stage's
 * clock. Failures, a pause and a changed device clock follow, and a last test reads packed answers
 * without any server.
 */
#include "FoundationFixture.h"
#include "engine/io/Codecs.h"
#include "foundation/online/OnlineTimeManager.h"
#include "platform/Deployment.h"
#include "platform/server/TimeAnswer.h"
#include "support/outside/CannedServer.h"

using namespace engine;
using namespace foundation;
using support::CannedServer;

namespace {

class OnlineTime : public FoundationFixture {
protected:
    OnlineTime() {
        Shared<platform::Deployment>().timeServer = m_server.address();
        Tell(NOON);
    }

    void Tell(DateTime time) { m_server.Answer(CannedServer::Reply(200, platform::EncodeTimeAnswer(time))); }
    // A started request has no effect on the checks until it has ended and a frame has run.
    void TakeAnswer() {
        support::FinishRequests(runtime().http());
        m_stage.Step();
    }

    const DateTime NOON{2030, 6, 1, 12};
    CannedServer m_server;
};

TEST_F(OnlineTime, RunsOnFromTheAnswerWhateverTheDeviceSays) {
    // Lets the clock run before the manager starts, so a time counted from the runtime's start
    // would be five seconds off.
    m_stage.Wait(5);
    auto& time = Start<OnlineTimeManager>();
    // Without an answer yet there is no known difference, and times pass unchanged.
    EXPECT_EQ(time.ServerToDevice(NOON), NOON);
    TakeAnswer();
    ASSERT_TRUE(time.ready());

    m_stage.clock().Advance(10);
    // The device's clock is put an hour ahead of the true time. The manager's time still moves by
    // just the ten seconds passed, and the hour appears only in the conversions.
    m_stage.clock().SetUtc(NOON.AddSeconds(10).AddHours(1));
    EXPECT_EQ(time.utcNow(), NOON.AddSeconds(10));
    EXPECT_EQ(time.ServerToDevice(NOON), NOON.AddHours(1));
    EXPECT_EQ(time.DeviceToServer(NOON), NOON.AddHours(-1));
}

TEST_F(OnlineTime, RecoversTenSecondsAfterAnyFailureAndKeepsTheLastGoodTimeMeanwhile) {
    int failures = 0;
    const auto listening = OnlineTimeManager::events().OnConnectionFailed.Subscribe([&] { ++failures; });
    auto& time = Start<OnlineTimeManager>();
    TakeAnswer();

    const auto packed = [](const std::string& json) { return CannedServer::Reply(200, EncodeBase64(Gzip(json))); };
    const std::string json = R"({"data": {"servertime": "2031-01-01 00:00:00.000000"}})";
    // In turn: no reply, a good body with an error status, JSON that is not packed, JSON that
    // starts beyond the first 4096 unpacked bytes, a time without its fraction, and an object
    // without the time.
    const std::string answers[] = {"",
                                   CannedServer::Reply(503, platform::EncodeTimeAnswer(NOON)),
                                   CannedServer::Reply(200, json),
                                   packed(std::string(5000, ' ') + json),
                                   packed(R"({"data": {"servertime": "2031-01-01 00:00:00"}})"),
                                   packed("{}")};
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer);
        m_server.Answer(answer);
        time.Retry();
        TakeAnswer();
        EXPECT_FALSE(time.ready());
        // The refused times lie in 2031, so taking one over would change the date.
        EXPECT_EQ(time.utcNow().date(), NOON.date());

        Tell(NOON);
        // At 9.9 seconds no request may be open yet; 0.2 more passes the ten-second mark and sends
        // one.
        m_stage.Wait(9.9);
        EXPECT_FALSE(runtime().http().busy() || time.ready());
        m_stage.Wait(0.2);
        TakeAnswer();
        EXPECT_TRUE(time.ready());
    }
    EXPECT_EQ(failures, std::size(answers));
}

TEST_F(OnlineTime, AsksAgainAfterAPause) {
    auto& time = Start<OnlineTimeManager>();
    TakeAnswer();
    Tell(NOON.AddDays(1));
    runtime().SetPaused(true);
    runtime().SetPaused(false);
    // The return from the pause makes the time unready until a new answer comes.
    EXPECT_FALSE(time.ready());
    TakeAnswer();
    EXPECT_EQ(time.utcNow(), NOON.AddDays(1));
}

TEST(TimeAnswer, IsReadFromItsFirst4096UnpackedBytesWhateverFollows) {
    const std::string json = R"({"data": {"servertime": "2031-01-01 00:00:00.000000"}})";
    const std::string padded = json + std::string(6000, ' ');
    std::string damagedTail = Gzip(padded);
    // The last eight bytes of a gzip stream are its checksum and length. They are reached only
    // after all the data, so inverting them must not matter to a reader that stops early.
    for (std::size_t i = damagedTail.size() - 8; i < damagedTail.size(); ++i)
        damagedTail[i] = static_cast<char>(~damagedTail[i]);
    std::string damagedStart = Gzip(padded);
    // Byte 12 lies just behind the ten-byte gzip header, in the compressed data itself, so
    // unpacking fails from the start.
    damagedStart[12] = static_cast<char>(~damagedStart[12]);
    const std::pair<std::string, bool> cases[] = {
        {Gzip(padded), true}, {damagedTail, true}, {damagedStart, false}, {Gzip(std::string(5000, ' ') + json), false}};
    for (const auto& [packed, read] : cases)
        EXPECT_EQ(platform::DecodeTimeAnswer(EncodeBase64(packed)),
                  read ? std::optional(DateTime(2031, 1, 1)) : std::nullopt)
            << EncodeHex(packed.substr(0, 16));
}

} // namespace
