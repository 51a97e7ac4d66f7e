#include "server/protocol/vantrel_network_request.h"

#include "engine/core/log.h"
#include "foundation/crypto/md5.h"
#include "foundation/net/web_requestor.h"
#include "foundation/util/json.h"
#include "foundation/util/string_utils.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

/// Far deeper than any reply of the game, whose deepest, the launch's, nests six levels; shallow enough that
/// copying or writing out a reply can never run out of stack.
constexpr int kDeepestReply = 32;

/// The reply, or a discarded value when it is no JSON or nests deeper than kDeepestReply. A reply that is too
/// deep is refused while it is read, so that it is never built.
Json ParseReply(const std::string& body) {
    bool tooDeep = false;
    Json reply = Json::parse(
        body,
        [&tooDeep](int depth, Json::parse_event_t, Json&) {
            tooDeep = tooDeep || depth > kDeepestReply;
            return !tooDeep;
        },
        false);
    if (tooDeep) {
        engine::LogError("The server's reply nests deeper than {} levels", kDeepestReply);
        return Json::value_t::discarded;
    }
    return reply;
}

} // namespace

void VantrelNetworkRequest::addPacket(VantrelNetworkPacket packet) {
    _packets.push_back(std::move(packet));
}

void VantrelNetworkRequest::send() {
    if (_status == STATUS_CANCELED) {
        return;
    }
    _status = STATUS_SENDING;
    std::vector<std::string> objects;
    for (const VantrelNetworkPacket& packet : _packets) {
        objects.push_back(packet.toJSON());
    }
    const std::string data = '[' + StringUtils::Join(objects, ",") + ']';
    WebRequestor::Post(url, {{FIELD_REQUEST_DATA, data}, {FIELD_REQUEST_SIG, MD5::Md5Sum("data=" + data)}},
                       {this, &VantrelNetworkRequest::SendComplete},
                       {this, &VantrelNetworkRequest::SendError});
}

void VantrelNetworkRequest::SendComplete(const engine::HttpResponse& response) {
    if (_status == STATUS_CANCELED) {
        return;
    }
    // A callback may reset the network, which cancels and drops this request.
    const auto self = shared_from_this();
    const Json reply = ParseReply(response.body);
    const auto elements = reply.find("response");
    const bool readable =
        elements != reply.end() && elements->is_array() && (!elements->empty() || _packets.empty());
    const bool delivered = readable && Deliver(*elements);
    if (_status == STATUS_CANCELED) {
        return;
    }
    if (delivered) {
        _status = STATUS_COMPLETED;
    } else {
        engine::LogError("Packet  error UNKNOWN");
        Fail(false);
    }
}

bool VantrelNetworkRequest::Deliver(const Json& elements) {
    std::vector<VantrelNetworkPacket> packets = std::exchange(_packets, {});
    const bool oneEach = elements.size() >= packets.size();
    return engine::Guarded([&] {
        for (std::size_t i = 0; i < packets.size() && _status != STATUS_CANCELED; ++i) {
            const Json& element = elements[oneEach ? i : 0];
            // A refused token is answered by signing in afresh, which the handler does.
            const bool refusedToken = packets[i].Method() == Packet::METHOD_INIT &&
                                      element.value("error", "") == Packet::ErrorBadToken;
            if (const auto error = element.find("error"); error != element.end() && !refusedToken) {
                VantrelGUI::instance().openConnectionWindow(error->is_string() ? error->get<std::string>()
                                                                               : error->dump());
            }
            packets[i].handler(packets[i], element);
            packets[i].kill();
        }
    });
}

void VantrelNetworkRequest::SendError() {
    if (_status != STATUS_CANCELED) {
        Fail(true);
    }
}

void VantrelNetworkRequest::Fail(bool mayResend) {
    canResend = mayResend;
    _status = STATUS_ERROR;
    ++errorsCount;
}

void VantrelNetworkRequest::Cancel() {
    _status = STATUS_CANCELED;
    for (VantrelNetworkPacket& packet : _packets) {
        packet.kill();
    }
}

void VantrelNetworkRequest::Kill() {
    _packets.clear();
}

} // namespace brumvale
