/*
 * Builds the init packet that the networks share: the caller's credential under the field it
 * names, with the platform and the app version beside it.
 */
#include "server/social/social_network.h"

#include "engine/platform/system.h"
#include "foundation/core/game_platform.h"

namespace brumvale {

Packet ISocialNetwork::InitPacket(std::string_view tokenField, std::string_view token) {
    return Packet(Packet::METHOD_INIT, {{tokenField, token},
                                        {Packet::FieldPlatform, GamePlatform::AsString()},
                                        {Packet::FieldAppVersion, engine::AppVersion()}});
}

} // namespace brumvale
