/*
 * Drives the packet queue against a local HTTP server and checks the whole path: packets are
 * gathered into one request, the reply's elements go back to their callbacks, and failures are
 * repeated or end the channel. Time is counted in frames, and Frames waits for replies after each
 * step, so the counts are repeatable. The network is a single shared instance; each test
 * initializes it again, which also clears a fatal state. Expected errors are taken from the log by
 * each test.
 */
#include "engine/http/http.h"
#include "foundation/util/json.h"
#include "server/protocol/vantrel_network.h"
#include "support/engine_test.h"
#include "support/http_server.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace brumvale {
namespace {

using testing::ElementsAre;

class NetworkTest : public EngineTest {
protected:
    NetworkTest() {
        // The first host is the test server. The second uses a reserved ending that never
        // resolves.
        network.SetHosts({server.Url(), "https://other.invalid"});
        network.Initialize("fb");
        Reply(R"({"response":[{}]})");
    }

    void Reply(const std::string& body, int status = 200) {
        server.Serve("/vt/apifb/api.php", {.status = status, .body = body});
    }

    /// Queues a packet whose reply element goes to `replies`.
    void Send(const std::string& method) {
        network.sendPacket(Packet(method), [this](const Packet& packet, const Json& element) {
            replies.push_back(packet.Method() + element.dump());
        });
    }

    // Waiting for the reply inside each frame means that the next frame can already deliver it,
    // however slow the machine is.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            engine::Scene::Get<engine::Http>().WaitForReplies(5);
        }
    }

    // Counts frames until the server has seen one more request. If none comes it returns 200, so a
    // comparison fails instead of hanging.
    int FramesUntilNextRequest() {
        const std::size_t before = server.requests().size();
        int frames = 0;
        for (; server.requests().size() == before && frames < 200; ++frames) {
            Frames(1);
        }
        return frames;
    }

    void ExpectGivenUp() {
        EXPECT_TRUE(network.fatal());
        EXPECT_EQ(log.TakeErrors("No more retries"), 1);
        EXPECT_EQ(log.TakeErrors("error critical"), 1);
    }

    TestHttpServer server;
    VantrelNetwork& network = VantrelNetwork::instance();
    std::vector<std::string> replies;
};

TEST_F(NetworkTest, PostsTheQueueAsOneSignedCompactArray) {
    // Queued before the ids below are set, so its uid goes out empty. The order of these lines
    // matters.
    network.sendPacket(Packet(Packet::METHOD_GUEST), {}, false);
    network.VIEWER_ID = "7";
    network.SESSION_ID = "s";
    Packet packet("a/b", {{"x", 1}, {"optime", 1700000000.0}, {"text", "\"\\\n\x1f я"}});
    // Replaces the 1 given above but keeps the field's place, so "-2" still comes before optime.
    packet.addField("x", -2);
    network.sendPacket(packet);
    EXPECT_EQ(FramesUntilNextRequest(), 1);

    const TestHttpServer::Request request = server.requests().at(0);
    // All values are sent as texts. The slash is escaped, the control character gets capital hex
    // digits, the Cyrillic letter stays as it is, and the whole double loses its fraction.
    EXPECT_EQ(
        request.fields.at("data"),
        R"([{"method":"get_user_id","uid":"","seq":"0"},{"method":"a\/b","x":"-2","optime":"1700000000",)"
        R"("text":"\"\\\n\u001F я","uid":"7","sid":"s","seq":"1"}])");
    EXPECT_THAT(request.body, testing::MatchesRegex("data=[^&]*&sig=17953849e0b40e6857f687490928145d"));
}

TEST_F(NetworkTest, LaterBatchesWaitForTheIntervalUnlessHurried) {
    Send("a");
    Frames(2);
    Send("b");
    EXPECT_EQ(FramesUntilNextRequest(), VantrelNetwork::INTERVAL_BETWEEN_REQUESTS + 1);
    Frames(1);
    Send("c");
    // Drops the wait for the next batch, which then leaves on the very next frame.
    network.setCustomDelay(0);
    EXPECT_EQ(FramesUntilNextRequest(), 1);
}

TEST_F(NetworkTest, ElementsGoToPacketsByPositionAndAShortReplyGivesAllItsFirst) {
    Reply(R"({"response":[1,{"error":"no"}]})");
    // With two packets the two elements are matched by position. With three the reply is too
    // short, so all three get its first element, 1.
    for (const int count : {2, 3}) {
        for (int i = 0; i < count; ++i) {
            Send("p");
        }
        EXPECT_TRUE(network.Flush(5));
    }
    EXPECT_THAT(replies, ElementsAre("p1", R"(p{"error":"no"})", "p1", "p1", "p1"));
}

TEST_F(NetworkTest, RepeatsTheSameBodyTwiceAndThenGivesUp) {
    Reply("", 500);
    Send("a");
    Frames(1);
    // The second wait is longer than the first. Together with the first attempt this makes three
    // requests.
    EXPECT_EQ(FramesUntilNextRequest(), 32);
    EXPECT_EQ(FramesUntilNextRequest(), 62);
    // Queued while the last attempt is under way. It must never be sent once the channel has given
    // up, so the count stays at three.
    Send("b");
    Frames(100);

    ASSERT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(server.requests()[2].body, server.requests()[0].body);
    EXPECT_EQ(log.TakeErrors("Error loading url"), 3);
    ExpectGivenUp();
    EXPECT_FALSE(network.Flush(5));
}

TEST_F(NetworkTest, AnUnreadableReplyIsFinal) {
    // Not JSON, not an object, no response, a response that is no array, and an empty one. None of
    // them is tried again.
    for (const char* body : {"<html>", "[]", "{}", R"({"response":{}})", R"({"response":[]})"}) {
        SCOPED_TRACE(body);
        network.Initialize("fb");
        Reply(body);
        Send("a");
        Frames(2);
        EXPECT_EQ(log.TakeErrors("Packet  error UNKNOWN"), 1);
        ExpectGivenUp();
    }
    EXPECT_TRUE(replies.empty());
}

TEST_F(NetworkTest, AReplyNestedTooDeepIsRefusedBeforeAnyCallbackSeesIt) {
    // Copying or writing out this much nesting would overflow the stack.
    constexpr int kHostileDepth = 60'000;
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    Reply(R"({"response":[)" + nested(kHostileDepth) + "]}");
    Send("a");
    Frames(2);
    EXPECT_EQ(log.TakeErrors("The server's reply nests deeper than 32 levels"), 1);
    EXPECT_EQ(log.TakeErrors("Packet  error UNKNOWN"), 1);
    ExpectGivenUp();
    EXPECT_TRUE(replies.empty());

    // As deep as the limit allows: the reply and its element are two levels of it.
    network.Initialize("fb");
    // The object and the response array take two levels, and 30 more reach the limit of 32
    // exactly.
    Reply(R"({"response":[)" + nested(30) + "]}");
    Send("b");
    Frames(2);
    EXPECT_THAT(replies, ElementsAre("b" + nested(30)));
    EXPECT_FALSE(network.fatal());
}

TEST_F(NetworkTest, ACallbackThatThrowsDoesNotStallTheChannelSilently) {
    // The error ends the channel like an unreadable reply does, so the failure is seen in the log.
    network.sendPacket(Packet("a"), [] { throw std::runtime_error("broken callback"); });
    Frames(2);
    EXPECT_EQ(log.TakeErrors("broken callback"), 1);
    EXPECT_EQ(log.TakeErrors("Packet  error UNKNOWN"), 1);
    ExpectGivenUp();
}

TEST_F(NetworkTest, KillSilencesRepliesEvenFromInsideACallback) {
    Send("late");
    Frames(1);
    // The request is already out, but its reply must not reach the callback any more.
    network.Kill();
    Send("refused");
    EXPECT_EQ(log.TakeWarnings("Packet refused will be ignored"), 1);
    Frames(2);

    network.Initialize("fb");
    // Both packets travel in one batch. The first one's callback kills the network, so the second
    // one's must not run.
    network.sendPacket(Packet("a"), [this] { network.Kill(); });
    Send("after");
    Frames(2);
    EXPECT_TRUE(replies.empty());
    EXPECT_TRUE(network.idle());
}

TEST_F(NetworkTest, FlushDeliversWhatIsInFlightAndWhatWaitsBehindIt) {
    Send("a");
    // A bare step sends the packet without waiting for its reply, so "b" finds it still in flight.
    Step();
    Send("b");
    EXPECT_TRUE(network.Flush(5));
    EXPECT_THAT(replies, ElementsAre("a{}", "b{}"));

    server.Stop();
    Send("c");
    EXPECT_FALSE(network.Flush(5));
    // Flush goes through the first attempt and both repeats before it reports failure.
    EXPECT_EQ(log.TakeErrors("Error loading url"), 3);
}

TEST_F(NetworkTest, FlushWaitsNoLongerThanItIsAllowed) {
    using Clock = std::chrono::steady_clock;
    server.Handle("/vt/apifb/api.php", [](const TestHttpServer::Request&) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        return TestHttpServer::Reply{.body = R"({"response":[{}]})"};
    });
    Send("slow");
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(network.Flush(0.3f));
    // Well above the 0.3 seconds allowed, to forgive a slow machine, yet below the two seconds the
    // server takes.
    EXPECT_LT(std::chrono::duration<float>(Clock::now() - start).count(), 1.5f);
    EXPECT_FALSE(network.idle());
}

} // namespace
} // namespace brumvale
