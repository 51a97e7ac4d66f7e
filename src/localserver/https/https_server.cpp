#include "localserver/https/https_server.h"

#include "engine/core/log.h"
#include "localserver/api/api.h"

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
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

/// The body is read here because the library's own form reader stops at 8 KB.
void ServeApi(Api& api, const Request& request, Response& response, const httplib::ContentReader& read) {
    std::string body;
    const bool whole = !request.is_multipart_form_data() && read([&body](const char* data, size_t size) {
        body.append(data, size);
        return body.size() <= kLargestBody;
    });
    if (!whole) {
        response.status = kBadRequest;
        return;
    }
    Request form;
    httplib::detail::parse_query_text(body, form.params);
    const bool answered = engine::Guarded([&] {
        response.set_content(
            api.Answer(request.matches.str(1), form.get_param_value("data"), form.get_param_value("sig")),
            kJsonType);
    });
    if (!answered) {
        response.status = kServerError;
    }
}

void ServeContentFile(const std::filesystem::path& folder, const Request& request, Response& response) {
    const auto file = folder / request.matches.str(1) / (request.matches.str(2) + ".xml");
    if (std::filesystem::is_regular_file(file)) {
        response.set_content(ReadRequiredFile(file), "text/xml; charset=utf-8");
    } else {
        response.status = kNotFound;
    }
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

HttpsServer::HttpsServer(Api& api, const Certificate& certificate, const std::filesystem::path& contentFolder,
                         int port)
    : _server(std::make_unique<httplib::SSLServer>(certificate.certificateFile.c_str(),
                                                   certificate.keyFile.c_str())),
      _port(port) {
    _server->set_payload_max_length(kLargestBody);
    _server->set_tcp_nodelay(true);
    // An idle connection would keep a worker, and with it the shutdown, waiting.
    _server->set_keep_alive_max_count(1);
    // The library's default would let two servers share one port.
    _server->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });

    _server->Post(R"(/vt/api(fb|ok)/api\.php)", std::bind_front(ServeApi, std::ref(api)));
    _server->Get(R"(/vt/content/xml/([a-z]{2})/(library|missions|texts)_-?\d{1,10}\.xml)",
                 std::bind_front(ServeContentFile, contentFolder));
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
    _thread.join();
}

} // namespace brumvale::localserver
