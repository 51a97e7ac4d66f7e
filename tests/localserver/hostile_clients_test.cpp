#include "foundation/crypto/md5.h"
#include "localserver/api/api.h"
#include "localserver/https/https_server.h"
#include "localserver/server_test.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>
#include <thread>

namespace brumvale::localserver {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kMebibyte = 1 << 20;

/// Connections of a client that misbehaves, over loopback only. Each takes what comes back slowly and waits a
/// few seconds at most.
class RawClients {
public:
    RawClients() : _tls(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free) {
        // Whose handshake ends with the client's last word, so that what comes after it is the reply.
        SSL_CTX_set_max_proto_version(_tls.get(), TLS1_2_VERSION);
    }

    /// A plain connection.
    static int Connect(int port) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int small = 4096;
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof(small));
        const timeval patience{.tv_sec = 5};
        for (const int direction : {SO_RCVTIMEO, SO_SNDTIMEO}) {
            setsockopt(socket, SOL_SOCKET, direction, &patience, sizeof(patience));
        }
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        return socket;
    }

    /// A connection that has been through the handshake, and its TLS object, which lives as long as this.
    std::pair<int, SSL*> ConnectSecurely(int port) {
        const int socket = Connect(port);
        SSL* connection = SSL_new(_tls.get());
        SSL_set_fd(connection, socket);
        EXPECT_EQ(SSL_connect(connection), 1);
        _connections.emplace_back(connection, &SSL_free);
        return {socket, connection};
    }

    /// Posts the request's form to the API, and reads nothing of the reply. Returns once the reply has begun
    /// to come, or after some seconds.
    int PostUnread(int port, const std::string& data) {
        const auto [socket, connection] = ConnectSecurely(port);
        const std::string body =
            httplib::detail::params_to_query_str({{"data", data}, {"sig", MD5::Md5Sum("data=" + data)}});
        const std::string request =
            fmt::format("POST /vt/apifb/api.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                        body.size(), body);
        EXPECT_EQ(SSL_write(connection, request.data(), static_cast<int>(request.size())),
                  static_cast<int>(request.size()));
        pollfd answered{socket, POLLIN};
        constexpr int kPatienceMs = 20'000;
        EXPECT_EQ(poll(&answered, 1, kPatienceMs), 1);
        return socket;
    }

private:
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _tls;
    std::vector<std::unique_ptr<SSL, decltype(&SSL_free)>> _connections;
};

/// Whether a sanitizer's allocator, which keeps what is freed and shadows what is used, stands between the
/// server and the system, so that its resident memory says nothing of the server's own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

/// Resident memory of the process.
std::size_t ResidentBytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    std::string line;
    while (std::getline(status, line) && !line.starts_with("VmRSS:")) {
    }
    constexpr std::size_t kKibibyte = 1024;
    return std::stoul(line.substr(line.find_first_of("0123456789"))) * kKibibyte;
}

/// The server in this process, with short limits, for clients that misbehave. They connect over loopback
/// only, and give up after a few seconds whatever happens.
class HostileClientTest : public ServerTest {
protected:
    static constexpr ConnectionLimits kLimits{.request = 500ms, .reply = 500ms};
    static constexpr auto kTick = 100ms;
    /// Far beyond the limits, even for the connections that wait for a worker first.
    static constexpr int kMostTicks = 50;

    HostileClientTest() {
        server->Stop();
        server.reset();
    }

    httplib::Client HonestClient(int port = 0) const {
        httplib::Client client(fmt::format("https://127.0.0.1:{}", port == 0 ? https.port() : port));
        client.set_ca_cert_path(certificate.certificateFile);
        client.enable_server_certificate_verification(true);
        client.set_read_timeout(10s);
        return client;
    }

    int Connect() const { return RawClients::Connect(https.port()); }
    std::pair<int, SSL*> ConnectSecurely(int port = 0) {
        return _clients.ConnectSecurely(port == 0 ? https.port() : port);
    }

    /// Whether the server has closed it. Whatever it has sent is dropped.
    static bool Closed(int socket) {
        char bytes[4096];
        for (;;) {
            const ssize_t read = recv(socket, bytes, sizeof(bytes), MSG_DONTWAIT);
            if (read == 0 || (read < 0 && errno != EAGAIN && errno != EINTR)) {
                return true;
            }
            if (read < 0 && errno == EAGAIN) {
                return false;
            }
        }
    }

    const GameContent content{folder.path() / "content", folder.path() / "content/starting_farm.json"};
    Database database{folder.path() / "home/farms.sqlite"};
    Api api{database, content, [] { return kNow; }};
    const Certificate certificate = Certificate::InFolder(folder.path() / "home");
    HttpsServer https{api, certificate, folder.path() / "content", 0, kLimits};

private:
    RawClients _clients;
};

TEST_F(HostileClientTest, ClientsThatStallAreCutOffAndHoldUpNoOneElse) {
    // Larger than what the server's socket buffers and the slow reader's small window take in.
    const std::string large(8 << 20, 'x');
    ASSERT_TRUE(engine::WritePrivateFile(folder.path() / "content/large.jpg", large));

    // Each kind once, 128 together.
    constexpr int kEach = 32;
    struct Stalled {
        int socket;
        SSL* connection = nullptr;
        std::string dribble;
    };
    std::vector<Stalled> dribbling;
    std::vector<int> idle;
    std::vector<int> slowReaders;
    for (int i = 0; i < kEach; ++i) {
        const auto [socket, connection] = ConnectSecurely();
        dribbling.push_back(
            {socket, connection, "GET / HTTP/1.1\r\nX-Slow: " + std::string(kMostTicks, 'a')});
        idle.push_back(ConnectSecurely().first);
        const auto [reader, reading] = ConnectSecurely();
        const std::string request = "GET /vt/content/large.jpg HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        ASSERT_EQ(SSL_write(reading, request.data(), static_cast<int>(request.size())),
                  static_cast<int>(request.size()));
        slowReaders.push_back(reader);
    }
    for (int i = 0; i < kEach; ++i) {
        // The header of a handshake record whose body never comes.
        dribbling.push_back(
            {Connect(), nullptr, std::string("\x16\x03\x01\x02\x00", 5) + std::string(kMostTicks, 'a')});
    }

    std::atomic<int> cut = 0;
    std::thread dribbler([&] {
        std::vector<bool> closed(dribbling.size() + idle.size());
        for (int tick = 0; tick < kMostTicks && cut < std::ssize(closed); ++tick) {
            for (size_t i = 0; i < dribbling.size(); ++i) {
                Stalled& stalled = dribbling[i];
                if (closed[i] || (closed[i] = Closed(stalled.socket))) {
                    continue;
                }
                const char byte = stalled.dribble.at(tick);
                if (stalled.connection) {
                    SSL_write(stalled.connection, &byte, 1);
                } else {
                    send(stalled.socket, &byte, 1, MSG_NOSIGNAL);
                }
            }
            for (size_t i = 0; i < idle.size(); ++i) {
                closed[dribbling.size() + i] = closed[dribbling.size() + i] || Closed(idle[i]);
            }
            cut = static_cast<int>(std::ranges::count(closed, true));
            std::this_thread::sleep_for(kTick);
        }
    });

    const httplib::Result honest = HonestClient().Get("/");
    ASSERT_TRUE(honest) << "no answer while others stalled: " << honest.error();
    EXPECT_EQ(honest->status, 200);
    dribbler.join();
    EXPECT_EQ(cut, std::ssize(dribbling) + std::ssize(idle));
    for (const std::vector<int>* sockets : {&idle, &slowReaders}) {
        std::ranges::for_each(*sockets, close);
    }
    for (const Stalled& stalled : dribbling) {
        close(stalled.socket);
    }
}

TEST_F(HostileClientTest, AnHonestRequestIsAnsweredAtOnceWhileManySlowClientsAreConnected) {
    // What the earlier tests of this process left on its heap is no part of what the slow clients cost.
    const std::size_t before = ResidentBytes(getpid());
    // The game's own limits, which no slow client here reaches: each holds its connection throughout.
    HttpsServer patient{api, certificate, folder.path() / "content", 0};
    constexpr int kSlow = 128;
    std::vector<int> slow;
    for (int i = 0; i < kSlow; ++i) {
        if (i % 2 == 0) {
            // Silent before the handshake.
            slow.push_back(RawClients::Connect(patient.port()));
        } else {
            // Half a request.
            const auto [socket, connection] = ConnectSecurely(patient.port());
            const std::string part = "GET / HTTP/1.1\r\nX-Slow: a";
            EXPECT_EQ(SSL_write(connection, part.data(), static_cast<int>(part.size())),
                      static_cast<int>(part.size()));
            slow.push_back(socket);
        }
    }
    Session honest;
    const std::string data = Compose(honest, {"get_user_id device_id=honest"});
    const auto start = std::chrono::steady_clock::now();
    const httplib::Result reply =
        HonestClient(patient.port())
            .Post("/vt/apifb/api.php", httplib::Params{{"data", data}, {"sig", MD5::Md5Sum("data=" + data)}});
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(reply) << reply.error();
    EXPECT_THAT(reply->body, testing::HasSubstr("token"));
    EXPECT_LT(waited, 1s);
    if (!kSanitized) {
        EXPECT_LT(ResidentBytes(getpid()) - before, 200 * kMebibyte);
    }
    std::ranges::for_each(slow, close);
}

TEST_F(HostileClientTest, AConnectionIsKeptForTheNextRequestAndHoldsUpNoStop) {
    auto kept = std::make_unique<HttpsServer>(api, certificate, folder.path() / "content", 0);
    const auto [socket, connection] = ConnectSecurely(kept->port());
    const std::string request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(SSL_write(connection, request.data(), static_cast<int>(request.size())),
                  static_cast<int>(request.size()));
        std::string reply;
        char bytes[4096];
        int read = 0;
        while (!reply.ends_with("Brumvale") && (read = SSL_read(connection, bytes, sizeof(bytes))) > 0) {
            reply.append(bytes, read);
        }
        EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200")) << "request " << i;
    }
    const auto start = std::chrono::steady_clock::now();
    kept.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    close(socket);
}

TEST_F(HostileClientTest, PartsOfAFileAreServedOnlyFewAndApart) {
    const std::string file = engine::ReadFile(folder.path() / "content/en/library.xml").value();
    std::string repeated = "bytes=";
    for (int i = 0; i < 2'600; ++i) {
        repeated += "0-,";
    }
    repeated.pop_back();
    const std::vector<std::pair<std::string, int>> cases{
        {"bytes=0-9", 206},
        {"bytes=-5", 206},
        {"bytes=0-9,20-29,40-", 206},
        {"bytes=0-0,2-2,4-4,6-6,8-8,10-10,12-12,14-14", 206},
        {"bytes=0-0,2-2,4-4,6-6,8-8,10-10,12-12,14-14,16-16", 416},
        {"bytes=0-9,5-14", 416},
        {"bytes=0-9,9-14", 416},
        {"bytes=20-,0-9,10-", 416},
        {"bytes=0-9,-5", 416},
        {repeated, 416},
    };
    httplib::Client client = HonestClient();
    for (const auto& [range, status] : cases) {
        const httplib::Result reply = client.Get("/vt/content/xml/en/library_1.xml", {{"Range", range}});
        ASSERT_TRUE(reply) << range.substr(0, 60);
        EXPECT_EQ(reply->status, status) << range.substr(0, 60);
        EXPECT_LT(reply->body.size(), file.size() + 1000) << range.substr(0, 60);
    }
    EXPECT_EQ(client.Get("/vt/content/xml/en/library_1.xml", {{"Range", "bytes=-5"}})->body,
              file.substr(file.size() - 5));
}

TEST_F(ServerTest, ARequestOfMorePacketsThanTheGameSendsAtOnceIsRefusedWhole) {
    Session session = Guest();
    std::vector<std::string> packets{"harvest_field oid=1"};
    packets.resize(Api::kMostPackets + 1, "load");
    EXPECT_EQ(Send(session, packets), Json::parse(R"([{"error": "too_many_packets"}])"));
    EXPECT_TRUE(Load(session).at("objects").contains("1"));
    packets.pop_back();
    EXPECT_EQ(Send(session, packets).size(), Api::kMostPackets);
    EXPECT_FALSE(Load(session).at("objects").contains("1"));
}

/// The server on a farm whose every launch is nearly a megabyte, and its owner. Its replies are read as text,
/// since the client's ordered objects would take long to read so many keys.
class LargeFarmTest : public ServerTest {
protected:
    static constexpr int kObjects = 10'000;

    LargeFarmTest() {
        std::string objects = R"("1": "wheat|0|0|1|0")";
        for (int id = 100; id < 100 + kObjects; ++id) {
            objects += fmt::format(R"(, "{}": "wheat|0|0|1|0")", id);
        }
        EXPECT_TRUE(engine::WritePrivateFile(folder.path() / "content/starting_farm.json",
                                             fmt::format(R"({{"objects": {{{}}}}})", objects)));
        server->Stop();
        Start();
        owner = Guest("large");
        loadSize = Reply(Compose(owner, {"load"})).size();
    }

    /// The reply's text; empty when none came.
    std::string Reply(const std::string& data) const {
        httplib::Client client = Client();
        client.set_read_timeout(std::chrono::seconds(60));
        const httplib::Result result = client.Post(
            "/vt/apifb/api.php", httplib::Params{{"data", data}, {"sig", MD5::Md5Sum("data=" + data)}});
        return result ? result->body : "";
    }

    /// The server's resident memory.
    std::size_t ResidentBytes() const { return localserver::ResidentBytes(server->id()); }

    Session owner;
    std::size_t loadSize = 0;
};

TEST_F(LargeFarmTest, ARequestWhoseReplyWouldBeTooLargeIsRefusedWhole) {
    std::vector<std::string> packets{"harvest_field oid=1"};
    packets.resize(Api::kLargestReply / loadSize + 2, "load");
    EXPECT_EQ(Reply(Compose(owner, packets)), R"({"response":[{"error":"reply_too_large"}]})");
    EXPECT_THAT(Reply(Compose(owner, {"load"})), testing::HasSubstr(R"("1":"wheat|0|0|1|0")"))
        << "what the request applied was kept";
}

TEST_F(LargeFarmTest, AKeyOfTheGlobalProgressAskedForAgainAndAgainCostsOnce) {
    std::string keys = "m1:f2";
    while (keys.size() < 110'000) {
        keys += ",m1:f2";
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Reply(Compose(owner, {"load_global_missions_progress params=" + keys})),
              R"({"response":[{"data":{"m1:f2":"0"}}]})");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(LargeFarmTest, RepliesThatAreNeverReadHoldLittleOfTheServersMemory) {
    // Each some 14 MB, and all together far more than the server keeps for them.
    constexpr int kUnread = 32;
    constexpr std::size_t kReplySize = 14 * kMebibyte;
    const std::vector<std::string> loads(kReplySize / (loadSize + 1), "load");
    RawClients clients;
    std::vector<int> unread;
    for (int i = 0; i < kUnread; ++i) {
        unread.push_back(clients.PostUnread(server->port(), Compose(owner, loads)));
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(Reply(Compose(owner, {"load"})), testing::HasSubstr(R"("1":"wheat|0|0|1|0")"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    if (!kSanitized) {
        EXPECT_LT(ResidentBytes(), 200 * kMebibyte);
    }
    std::ranges::for_each(unread, close);
}

TEST_F(LargeFarmTest, AKeptConnectionMayAskForLargeRepliesAgainAndAgain) {
    // Together far more than the room that unread replies may hold, but each taken before the next is asked.
    constexpr std::size_t kReplySize = 14 * kMebibyte;
    constexpr int kRequests = 6;
    const std::string request = Compose(owner, std::vector<std::string>(kReplySize / (loadSize + 1), "load"));
    httplib::Client client = Client();
    client.set_keep_alive(true);
    client.set_read_timeout(std::chrono::seconds(60));
    for (int i = 0; i < kRequests; ++i) {
        const httplib::Result result = client.Post(
            "/vt/apifb/api.php", httplib::Params{{"data", request}, {"sig", MD5::Md5Sum("data=" + request)}});
        ASSERT_TRUE(result) << "request " << i;
        EXPECT_GT(result->body.size(), kReplySize / 2)
            << "request " << i << ": " << result->body.substr(0, 80);
    }
}

TEST_F(LargeFarmTest, WhatLargeRepliesTookIsGivenBack) {
    if (kSanitized) {
        GTEST_SKIP() << "a sanitizer's allocator keeps what is freed";
    }
    // Several at once, so that each is answered by a worker of its own.
    constexpr int kAtOnce = 8;
    constexpr std::size_t kReplySize = 8 * kMebibyte;
    const std::vector<std::string> loads(kReplySize / (loadSize + 1), "load");
    std::vector<std::string> requests;
    for (int i = 0; i < kAtOnce; ++i) {
        requests.push_back(Compose(owner, loads));
    }
    const std::size_t before = ResidentBytes();
    std::vector<std::thread> clients;
    for (const std::string& request : requests) {
        clients.emplace_back([this, &request] { EXPECT_GT(Reply(request).size(), kReplySize / 2); });
    }
    std::ranges::for_each(clients, &std::thread::join);

    // A worker gives its memory back as its connection ends, which can be a moment after the reply.
    constexpr std::size_t kKept = 48 * kMebibyte;
    for (int wait = 0; wait < 20 && ResidentBytes() > before + kKept; ++wait) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(ResidentBytes(), before + kKept) << "it had " << before / kMebibyte << " MiB before";
}

} // namespace
} // namespace brumvale::localserver
