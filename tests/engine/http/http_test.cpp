/*
 * Sends requests through the scene's Http to small local servers and checks what arrives on both
 * sides. Replies are gathered in the background, but callbacks run only inside a frame or a flush,
 * so Fetch first waits and then steps the scene. Servers record their requests, which lets the
 * tests see methods, fields and client ports as well as the responses. The later tests add servers
 * with certificates made on the spot, to check which of them are accepted and where redirects may
 * lead.
 */
#include "engine/http/http.h"

#include "engine/platform/files.h"
#include "support/engine_test.h"
#include "support/http_server.h"
#include "support/scoped_variable.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

namespace brumvale::engine {
namespace {

using testing::ElementsAre;
using testing::Field;

// An upper limit in seconds for a slow machine; the waits return as soon as the replies are there.
constexpr float kPatience = 20.0f;

class HttpTest : public EngineTest {
protected:
    void Send(const HttpRequest& request) {
        http.Send(request, [this](const HttpResponse& response) { responses.push_back(response); });
    }

    // Makes a request behave like a plain call. It clears earlier responses, so whoever needs
    // several at once has to use Send and step the scene itself.
    HttpResponse Fetch(const HttpRequest& request) {
        responses.clear();
        Send(request);
        EXPECT_TRUE(http.WaitForReplies(kPatience));
        EXPECT_TRUE(responses.empty()) << "called back outside a frame";
        Step(2);
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    /// The path answers only once `release` is set or gone.
    void ServeSlowly(const std::string& path) {
        // The shared future lets the handler be copied and called more than once. If the promise
        // is destroyed unset, the wait ends as well.
        server.Handle(path, [released = release.get_future().share()](const auto&) {
            released.wait();
            return TestHttpServer::Reply{.body = "slow"};
        });
    }

    TestHttpServer server;
    // Declared after the server and therefore destroyed before it, which frees a handler that is
    // still waiting when the server shuts down.
    std::promise<void> release;
    Http& http = Scene::Get<Http>();
    std::vector<HttpResponse> responses;
};

TEST_F(HttpTest, GetAndHeadFollowRedirectsAndPassByTheProxyOnLoopback) {
    // A request that went through this proxy would fail. Both variables are set here so that those
    // of the machine cannot decide the outcome.
    const ScopedVariable proxy("http_proxy", "http://127.0.0.1:1");
    const ScopedVariable noExemptions("no_proxy", "");
    // The length is given because the literal would otherwise end at its null character.
    const std::string body("a\0b", 3);
    server.Serve("/old", {.status = 302, .headers = {{"Location", "/new"}, {"X-Hop", "first"}}});
    server.Serve("/new", {.body = body});

    const HttpResponse got = Fetch({.url = server.Url("/old")});
    EXPECT_TRUE(got.ok());
    EXPECT_EQ(got.body, body);
    // Only the headers of the final answer are kept, not those of the redirect.
    EXPECT_FALSE(got.Header("X-Hop"));
    EXPECT_EQ(got.url, server.Url("/old"));
    EXPECT_EQ(got.finalUrl, server.Url("/new"));

    const HttpResponse head = Fetch({.url = server.Url("/new"), .method = HttpMethod::Head});
    // A HEAD request reports the length of the body without bringing it along.
    EXPECT_EQ(head.Header("Content-Length"), "3");
    EXPECT_EQ(head.body, "");
}

TEST_F(HttpTest, AFormArrivesAsItWasSentAndIsObserved) {
    server.Serve("/api", {});
    // The value holds the characters that separate or escape form fields, so it arrives whole only
    // if it was encoded.
    const HttpFields form{{"data", R"({"a":"x&y=z +% ü"})"}, {"sig", ""}};
    HttpFields observed;
    // Observers see the fields as the caller gave them, before any encoding.
    http.Sending.Add([&](const HttpRequest& request) { observed = request.form; });

    EXPECT_TRUE(Fetch({.url = server.Url("/api"), .method = HttpMethod::Post, .form = form}).ok());
    EXPECT_EQ(server.requests().at(0).method, "POST");
    EXPECT_THAT(server.requests().at(0).fields, testing::ElementsAreArray(form));
    EXPECT_EQ(observed, form);
}

TEST_F(HttpTest, RequestsOneAfterAnotherShareOneConnection) {
    server.KeepConnections();
    server.Serve("/api", {.body = "done"});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(
            Fetch({.url = server.Url("/api"), .method = HttpMethod::Post, .form = {{"n", "1"}}}).ok());
    }
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    // A new connection would normally come from another client port, so equal ports mean that the
    // first one was used again.
    EXPECT_EQ(requests.at(1).clientPort, requests.at(0).clientPort);
    EXPECT_EQ(requests.at(2).clientPort, requests.at(0).clientPort);
}

TEST_F(HttpTest, AKeptConnectionThatTheServerClosedIsReplacedUnseen) {
    // Longer than the test server keeps an idle connection.
    constexpr auto kIdle = std::chrono::milliseconds(1'500);
    server.KeepConnections();
    server.Serve("/api", {.body = "done"});
    const HttpRequest request{.url = server.Url("/api"), .method = HttpMethod::Post, .form = {{"n", "1"}}};
    EXPECT_TRUE(Fetch(request).ok());
    std::this_thread::sleep_for(kIdle);
    const HttpResponse again = Fetch(request);
    EXPECT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(again.body, "done");
    const auto requests = server.requests();
    // The caller sees no error, and the server must not have received the post twice either.
    ASSERT_EQ(requests.size(), 2u) << "the request went once";
    EXPECT_NE(requests.at(1).clientPort, requests.at(0).clientPort) << "the closed connection was not used";
}

TEST_F(HttpTest, FailuresCallBackWithAnError) {
    const HttpResponse missing = Fetch({.url = server.Url("/missing")});
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.status, 404);

    // Neither a direct request nor a redirect may reach a local file, and a redirect to itself has
    // to end in an error instead of going on forever.
    server.Serve("/escape", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.Serve("/circle", {.status = 302, .headers = {{"Location", "/circle"}}});
    for (const std::string& url : std::vector<std::string>{"", "file:///etc/passwd", "http://127.0.0.1:1/",
                                                           server.Url("/escape"), server.Url("/circle")}) {
        const HttpResponse response = Fetch({.url = url});
        EXPECT_TRUE(!response.ok() && response.networkError() && response.body.empty()) << url;
    }

    ServeSlowly("/slow");
    // The path is never released here, so only the timeout can end this request.
    EXPECT_TRUE(Fetch({.url = server.Url("/slow"), .timeoutSeconds = 0.05f}).networkError());
}

TEST_F(HttpTest, WaitingIsBoundedAndRepliesKeepTheOrderOfSending) {
    ServeSlowly("/slow");
    server.Serve("/quick", {.body = "quick"});
    Send({.url = server.Url("/slow")});
    Step();
    Send({.url = server.Url("/quick")});
    // The slow reply is still held back, so the wait runs out and reports false.
    EXPECT_FALSE(http.WaitForReplies(0.05f));

    release.set_value();
    EXPECT_TRUE(http.WaitForReplies(kPatience));
    Step();
    // The quick reply could be complete long before the slow one, yet its callback has to wait its
    // turn.
    EXPECT_THAT(responses,
                ElementsAre(Field(&HttpResponse::body, "slow"), Field(&HttpResponse::body, "quick")));
}

TEST_F(HttpTest, FlushSeesFollowUpsThroughEvenAfterACallbackThrows) {
    // The second request exists only once the first callback runs, so Flush has to call back by
    // itself and look again for new work. The single response is the second one, as the first
    // callback records nothing.
    http.Send({.url = server.Url("/first")}, [&] {
        Send({.url = server.Url("/second")});
        throw std::runtime_error("clumsy");
    });
    EXPECT_TRUE(http.Flush(kPatience));
    EXPECT_EQ(responses.size(), 1u);
    EXPECT_EQ(log.TakeErrors("clumsy"), 1);
}

/// A self-signed certificate for the loopback address, and its key, in the folder.
struct TestCertificate {
    TestCertificate(const TemporaryFolder& folder, const std::string& name)
        : certificate(folder.path() / (name + ".pem")), key(folder.path() / (name + "-key.pem")) {
        // Needs the openssl program on the path. The address is listed as an alternative name
        // because the servers are reached by number, and the key is left without a password so
        // that a server can load it unattended.
        const std::string command =
            fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN={} "
                        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
                        name, certificate, key);
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    std::string certificate;
    std::string key;
};

TEST_F(HttpTest, TheExtraFileIsTrustedForEveryRequestAndNothingElseIs) {
    const TemporaryFolder folder;
    const TestCertificate ours(folder, "ours");
    const TestCertificate stranger(folder, "stranger");
    TestHttpServer secure(ours.certificate, ours.key);
    TestHttpServer foreign(stranger.certificate, stranger.key);
    secure.Serve("/", {.body = "secret"});
    foreign.Serve("/", {.body = "foreign"});

    // Without the extra file even our own server is refused, which shows that the later success is
    // owed to the file.
    EXPECT_TRUE(Fetch({.url = secure.Url("/")}).networkError());
    EXPECT_EQ(log.TakeErrors("SSL Check Error"), 1);

    http.SetExtraCaFile(ours.certificate);
    // Repeated because the setting has to hold for later requests too, not just for the first
    // after the change.
    for (int request = 1; request <= 3; ++request) {
        EXPECT_EQ(Fetch({.url = secure.Url("/")}).body, "secret") << "request " << request;
    }
    // Another self-signed certificate stays refused, so the checks were extended and not switched
    // off.
    EXPECT_TRUE(Fetch({.url = foreign.Url("/")}).networkError());
    EXPECT_EQ(log.TakeErrors("SSL Check Error"), 1);
}

TEST_F(HttpTest, ARequestOverHttpsIsNeverRedirectedToPlainHttp) {
    const TemporaryFolder folder;
    const TestCertificate ours(folder, "ours");
    TestHttpServer secure(ours.certificate, ours.key);
    http.SetExtraCaFile(ours.certificate);
    server.Serve("/api", {.body = "in the clear"});
    secure.Serve("/api", {.body = "secure"});
    // 307 and 308 repeat a post with its body; 302 turns it into a get.
    for (const int status : {302, 307, 308}) {
        secure.Serve("/away", {.status = status, .headers = {{"Location", server.Url("/api")}}});
        // The same redirect within HTTPS must work, which shows that the change of scheme alone
        // causes the refusal.
        secure.Serve("/along", {.status = status, .headers = {{"Location", secure.Url("/api")}}});
        const HttpRequest post{.method = HttpMethod::Post, .form = {{"data", "device"}}};
        HttpRequest away = post;
        away.url = secure.Url("/away");
        const HttpResponse refused = Fetch(away);
        EXPECT_TRUE(refused.networkError()) << status;
        EXPECT_EQ(refused.error, "Refused to follow the redirect to " + server.Url("/api")) << status;

        HttpRequest along = post;
        along.url = secure.Url("/along");
        EXPECT_EQ(Fetch(along).body, "secure") << status;
    }
    // The form never reached the plain server, not even as a request whose answer was then
    // dropped.
    EXPECT_TRUE(server.requests().empty());
    // The last round used 308, so the post arrived at its new place with its fields.
    EXPECT_EQ(secure.requests().back().fields.at("data"), "device");
}

TEST_F(HttpTest, ARenewedExtraFileIsTrustedInsteadAndAnUnreadableOneWarns) {
    const TemporaryFolder folder;
    const TestCertificate before(folder, "before");
    const TestCertificate after(folder, "after");
    const std::string trusted = folder.path() / "trusted.pem";
    ASSERT_TRUE(WritePrivateFile(trusted, *ReadFile(before.certificate)));
    TestHttpServer old(before.certificate, before.key);
    TestHttpServer renewed(after.certificate, after.key);
    old.Serve("/", {.body = "old"});
    renewed.Serve("/", {.body = "renewed"});
    http.SetExtraCaFile(trusted);
    EXPECT_EQ(Fetch({.url = old.Url("/")}).body, "old");

    // The contents change under the same path and SetExtraCaFile is not called again, so the file
    // must be noticed as renewed.
    ASSERT_TRUE(WritePrivateFile(trusted, *ReadFile(after.certificate)));
    EXPECT_EQ(Fetch({.url = renewed.Url("/")}).body, "renewed");
    // The new certificate replaces the former one and is not added to it.
    EXPECT_TRUE(Fetch({.url = old.Url("/")}).networkError());
    EXPECT_EQ(log.TakeErrors("SSL Check Error"), 1);

    // Once the file is gone, what was read from it earlier no longer counts, and the failed check
    // comes with a warning that names the file.
    std::filesystem::remove(trusted);
    EXPECT_TRUE(Fetch({.url = renewed.Url("/")}).networkError());
    EXPECT_EQ(log.TakeWarnings("Cannot read the certificates in " + trusted), 1);
    EXPECT_EQ(log.TakeErrors("SSL Check Error"), 1);
}

} // namespace
} // namespace brumvale::engine
