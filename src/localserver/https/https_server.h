#pragma once

#include "localserver/https/certificate.h"

#include <memory>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace brumvale::localserver {

class Api;

/// Serves, on the loopback address only, the API, the content files, the connectivity checks and the country
/// lookup, on threads of its own for as long as it lives.
class HttpsServer {
public:
    /// Port 0 is any free one. Throws when it cannot listen.
    HttpsServer(Api& api, const Certificate& certificate, const std::filesystem::path& contentFolder,
                int port);
    ~HttpsServer();

    int port() const { return _port; }

private:
    std::unique_ptr<httplib::SSLServer> _server;
    int _port;
    std::thread _thread;
};

} // namespace brumvale::localserver
