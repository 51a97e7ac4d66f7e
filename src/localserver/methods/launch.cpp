// What the client asks for between signing in and showing the farm.

#include "localserver/api/call.h"

namespace brumvale::localserver {
namespace {

void Load(Call& call) {
    call.answer = call.farm().Load(call.now);
}

/// Players of this server have no friends on it, and so nobody who could leave them a notification.
void ListNobody(Call& call) {
    call.answer["data"] = Json::array();
}

/// The tag addresses push messages, of which this server sends none.
void SetTag(Call& call) {
    call.packet.Word("tag");
}

} // namespace

MethodTable LaunchMethods() {
    using enum Method::Kind;
    return {
        {"load", {Load, Query}},
        {"load_friends_data", {ListNobody, Query}},
        {"load_friends_data2", {ListNobody, Query}},
        {"load_notifications", {ListNobody, Query}},
        {"set_tag", {SetTag, Query}},
    };
}

} // namespace brumvale::localserver
