#pragma once

// The tokens with which the stand-in sign-in networks vouch for their accounts. Only who holds the networks'
// key, they and the game server, can make one that the server takes.

#include <optional>
#include <string>
#include <string_view>

namespace brumvale::services {

/// The account's own `secret`, and the network's signature of it for `uid` in `network` ("fb", "ok" or
/// "gpgs"). An id token names no uid: the server knows its account by the secret.
std::string NetworkToken(std::string_view network, std::string_view uid, std::string_view secret,
                         std::string_view key);
/// The secret of a token that `network` signed for `uid` with `key`; none for any other text.
std::optional<std::string> VouchedSecret(std::string_view token, std::string_view network,
                                         std::string_view uid, std::string_view key);

} // namespace brumvale::services
