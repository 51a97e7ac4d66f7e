// What the client asks for between signing in and showing the farm.

#include "localserver/api/call.h"

namespace brumvale::localserver {
namespace {

void Load(Call& call) {
    call.answer = call.farm().Load(call.now);
}

/// The tag addresses push messages, of which this server sends none.
void SetTag(Call& call) {
    call.packet.Word("tag");
}

} // namespace

MethodTable LaunchMethods() {
    using enum Method::Kind;
    return {
        {ServerVocabulary::METHOD_LOAD, {Load, Query}},
        {ServerVocabulary::METHOD_SET_TAG, {SetTag, Query}},
    };
}

} // namespace brumvale::localserver
