#include "localserver/https/https_server.h"

#include "content/rules/missions.h"
#include "engine/core/log.h"
#include "localserver/api/api.h"
#include "localserver/https/connection_pool.h"

#include <httplib.h>

#include <cstdlib>
#include <regex>

namespace brumvale::localserver {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kJsonType = "application/json";
constexpr size_t kLargestBody = 2 << 20;
/// A request or reply from this size on leaves much memory freed behind it.
constexpr size_t kLargeExchange = 1 << 20;
/// Nothing of the game asks for part of a file. Many parts, or parts that overlap, would make a reply many
/// times the file's size.
constexpr size_t kMostRanges = 8;
/// A kept connection serves so many requests, and waits so long for the next.
constexpr size_t kKeptRequests = 1000;
constexpr time_t kKeptSeconds = 5;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kServerError = 500;

/// The body is read here because the library's own form reader stops at 8 KB.
void ServeApi(Api& api, ConnectionWatch& watch, ReplyRoom& replies, const Request& request,
              Response& response, const httplib::ContentReader& read) {
    std::string body;
    const bool whole = !request.is_multipart_form_data() && read([&body](const char* data, size_t size) {
        body.append(data, size);
        return body.size() <= kLargestBody;
    });
    if (!whole) {
        response.status = kBadRequest;
        return;
    }
    // Answering may have to wait for other requests, or for the farms file.
    watch.RequestRead(request.ssl);
    Request form;
    httplib::detail::parse_query_text(body, form.params);
    const bool answered = engine::Guarded([&] {
        // Moved, since a copy would hold a large reply twice.
        response.body = replies.Reply([&](std::size_t largest) {
            return api.Answer(request.matches.str(1), form.get_param_value("data"),
                              form.get_param_value("sig"), largest);
        });
        response.set_header("Content-Type", kJsonType);
    });
    if (!answered) {
        response.status = kServerError;
    }
    if (body.size() >= kLargeExchange || response.body.size() >= kLargeExchange) {
        ConnectionPool::ReleaseMemoryAfterwards();
    }
}

/// A few parts, in order and apart; only the last may run to the end of the file, and only a lone part may
/// be counted from the end.
bool AreFewAndApart(httplib::Ranges ranges) {
    constexpr ssize_t kNone = -1;
    if (ranges.size() <= 1) {
        return true;
    }
    if (ranges.size() > kMostRanges) {
        return false;
    }
    std::ranges::sort(ranges);
    for (size_t i = 0; i < ranges.size(); ++i) {
        const auto [first, last] = ranges[i];
        const bool runsToTheEnd = last == kNone;
        if (first == kNone || (runsToTheEnd && i + 1 < ranges.size()) ||
            (i > 0 && first <= ranges[i - 1].second)) {
            return false;
        }
    }
    return true;
}

/// The game events of the missions file are dated around the server's present, so that one is running
/// whenever it is played.
void ServeContentFile(const std::filesystem::path& folder, const Api& api, const Request& request,
                      Response& response) {
    const std::string name = request.matches.str(2);
    const auto file = folder / request.matches.str(1) / (name + ".xml");
    if (!std::filesystem::is_regular_file(file)) {
        response.status = kNotFound;
        return;
    }
    std::string text = ReadRequiredFile(file);
    if (name == "missions") {
        text = rules::ScheduleEventMissions(text, api.Now());
    }
    response.set_content(text, "text/xml; charset=utf-8");
}

/// The terms of use or the privacy policy, in the language that the "lang" parameter names, or else the first
/// that the browser asks for, or else English.
void ServePage(const std::filesystem::path& folder, const Request& request, Response& response) {
    static const std::regex kLanguage("[a-z]{2}");
    std::vector<std::string> languages;
    if (const std::string asked = request.get_param_value("lang"); std::regex_match(asked, kLanguage)) {
        languages.push_back(asked);
    }
    std::smatch match;
    const std::string accepted = request.get_header_value("Accept-Language");
    if (std::regex_search(accepted, match, std::regex("^([a-z]{2})"))) {
        languages.push_back(match.str(1));
    }
    languages.emplace_back("en");
    for (const std::string& language : languages) {
        const auto file = folder / language / (request.matches.str(1) + ".txt");
        if (std::filesystem::is_regular_file(file)) {
            response.set_content(ReadRequiredFile(file), "text/plain; charset=utf-8");
            return;
        }
    }
    response.status = kNotFound;
}

/// The player sits at this machine, so its locale ("de_AT.UTF-8") names the country, if anything does.
std::string CountryReply() {
    const char* locale = std::getenv("LANG");
    std::cmatch match;
    Json reply = Json::object();
    if (locale && std::regex_search(locale, match, std::regex("_([A-Z]{2})"))) {
        reply["countryCode"] = match.str(1);
    }
    return reply.dump();
}

} // namespace

thread_local ReplyRoom::Held ReplyRoom::held;

std::string ReplyRoom::Reply(const std::function<std::string(std::size_t largest)>& answer) {
    // A kept connection reads its next request only once it has sent the reply before, whose room is free.
    Release();
    // The API answers one request at a time anyway, so that waiting here costs nothing.
    const std::lock_guard lock(_mutex);
    std::string reply = answer(std::min(Api::kLargestReply, std::max(kLarge, kAll - std::min(kAll, _held))));
    if (reply.size() >= kLarge) {
        _held += reply.size();
        held.size = reply.size();
        if (!std::exchange(held.releasedAtEnd, true)) {
            ConnectionPool::WhenConnectionEnds([this] {
                Release();
                held.releasedAtEnd = false;
            });
        }
    }
    return reply;
}

void ReplyRoom::Release() {
    if (const std::size_t size = std::exchange(held.size, 0); size > 0) {
        const std::lock_guard lock(_mutex);
        _held -= size;
    }
}

HttpsServer::HttpsServer(Api& api, const Certificate& certificate, const std::filesystem::path& contentFolder,
                         int port, ConnectionLimits limits)
    : _server(std::make_unique<httplib::SSLServer>(certificate.certificateFile.c_str(),
                                                   certificate.keyFile.c_str())),
      _watch(_server->ssl_context(), limits), _port(port) {
    _server->new_task_queue = [] { return new ConnectionPool; };
    _server->set_payload_max_length(kLargestBody);
    _server->set_tcp_nodelay(true);
    // The game keeps its connection between requests, which spares each the handshake. One left idle for
    // longer is closed, and its worker with it.
    _server->set_keep_alive_max_count(kKeptRequests);
    _server->set_keep_alive_timeout(kKeptSeconds);
    _server->set_pre_routing_handler([](const Request& request, Response& response) {
        if (AreFewAndApart(request.ranges)) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        response.status = kRangeNotSatisfiable;
        return httplib::Server::HandlerResponse::Handled;
    });
    _server->set_post_routing_handler(
        [this](const Request& request, const Response&) { _watch.Replying(request.ssl); });
    // The library's default would let two servers share one port.
    _server->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });

    _server->Post(R"(/vt/api(fb|ok)/api\.php)",
                  std::bind_front(ServeApi, std::ref(api), std::ref(_watch), std::ref(_replies)));
    _server->Get(R"(/vt/content/xml/([a-z]{2})/(library|missions|texts)_-?\d{1,10}\.xml)",
                 std::bind_front(ServeContentFile, contentFolder, std::cref(api)));
    _server->Get("/(vt/)?",
                 [](const Request&, Response& response) { response.set_content("Brumvale", "text/plain"); });
    _server->Get("/(terms|privacy_policy)", std::bind_front(ServePage, contentFolder));
    _server->Get("/country",
                 [](const Request&, Response& response) { response.set_content(CountryReply(), kJsonType); });
    // Pictures. The library refuses paths that lead out of the folder.
    _server->set_mount_point("/vt/content/", contentFolder.string() + '/');

    if (port == 0) {
        _port = _server->bind_to_any_port(kLoopback);
    } else if (!_server->bind_to_port(kLoopback, port)) {
        _port = -1;
    }
    if (_port < 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", kLoopback, port));
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop before the thread has begun to listen would be lost.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

HttpsServer::~HttpsServer() {
    _server->stop();
    _watch.Ending();
    _thread.join();
}

} // namespace brumvale::localserver
