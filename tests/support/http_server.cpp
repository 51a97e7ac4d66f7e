/*
 * Answers GET and POST requests on httplib's threads from a table of handlers keyed by path. Both
 * constructors only choose the plain or the TLS server and share the rest. The test's thread fills
 * the table and reads the recorded requests while replies are under way, so both sides go through
 * one mutex.
 */
#include "support/http_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace brumvale {

// Stays at one heap address, which the bound answer function holds as a raw pointer.
struct TestHttpServer::State {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::string origin;
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
    bool keepConnections = false;

    void Answer(const httplib::Request& in, httplib::Response& out) {
        const Request request{
            in.method, in.path, {in.params.begin(), in.params.end()}, in.body, in.remote_port};
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // An unknown path gains an empty handler here, which leads to the 404 below; its request
        // is recorded all the same.
        const Handler handler = handlers[in.path];
        const bool keep = keepConnections;
        // The handler runs as a copy without the lock, so it may itself call Handle or requests()
        // without a deadlock.
        lock.unlock();

        const Reply reply = handler ? handler(request) : Reply{.status = 404};
        out.status = reply.status;
        out.headers.insert(reply.headers.begin(), reply.headers.end());
        out.body = reply.body;
        if (!keep) {
            // A kept one would hold the server's end back for its idle time.
            out.set_header("Connection", "close");
        }
    }
};

TestHttpServer::TestHttpServer() : _state(std::make_unique<State>()) {
    _state->server = std::make_unique<httplib::Server>();
    Start("http");
}

TestHttpServer::TestHttpServer(const std::string& certificateFile, const std::string& keyFile)
    : _state(std::make_unique<State>()) {
    _state->server = std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str());
    Start("https");
}

void TestHttpServer::KeepConnections() {
    constexpr time_t kIdleSeconds = 1;
    _state->server->set_keep_alive_timeout(kIdleSeconds);
    const std::lock_guard lock(_state->mutex);
    _state->keepConnections = true;
}

TestHttpServer::~TestHttpServer() {
    Stop();
}

void TestHttpServer::Start(const std::string& scheme) {
    httplib::Server& server = *_state->server;
    const auto answer = std::bind_front(&State::Answer, _state.get());
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) {
        throw std::runtime_error("The test server cannot listen");
    }
    _state->origin = scheme + "://127.0.0.1:" + std::to_string(port);
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is stopped before it runs would never end.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

void TestHttpServer::Stop() {
    // False after the first stop, so the destructor may follow a test's own Stop.
    if (_state->thread.joinable()) {
        _state->server->stop();
        _state->thread.join();
    }
}

std::string TestHttpServer::Url(const std::string& path) const {
    return _state->origin + path;
}

void TestHttpServer::Serve(const std::string& path, Reply reply) {
    Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void TestHttpServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(_state->mutex);
    _state->handlers[path] = std::move(handler);
}

std::vector<TestHttpServer::Request> TestHttpServer::requests() const {
    const std::scoped_lock lock(_state->mutex);
    // Copied under the lock, so later requests do not change the result.
    return _state->requests;
}

} // namespace brumvale
