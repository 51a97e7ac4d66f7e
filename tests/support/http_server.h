#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brumvale {

/// A web server on a free loopback port for as long as it lives. A path with no reply set answers 404.
///
///     server.Serve("/a.xml", {.body = "<a/>"});
///     ... ask for server.Url("/a.xml") ...
///     Scene::Get<Http>().WaitForReplies(5);
///     Step();
class TestHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The decoded fields of the query and the form.
        std::map<std::string, std::string> fields;
        std::string body;
        /// The client's end of the connection: the same for requests over one connection.
        int clientPort = 0;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    /// Runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    TestHttpServer();
    /// Speaks https with the key and certificate of these PEM files.
    TestHttpServer(const std::string& certificateFile, const std::string& keyFile);
    ~TestHttpServer();

    std::string Url(const std::string& path = "") const;
    void Serve(const std::string& path, Reply reply);
    void Handle(const std::string& path, Handler handler);
    /// Keeps a connection for the client's next request, for a second, where it would close it after each
    /// reply. Stopping then waits for a connection left idle.
    void KeepConnections();
    /// All that have come in so far.
    std::vector<Request> requests() const;

    /// From here on connections are refused.
    void Stop();

private:
    struct State;
    void Start(const std::string& scheme);

    std::unique_ptr<State> _state;
};

} // namespace brumvale
