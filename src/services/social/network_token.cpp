/*
 * Builds and checks tokens of the form "secret.signature". Both directions sign the text that
 * Signed puts together, so a change to it makes earlier tokens invalid.
 */
#include "services/social/network_token.h"

#include "services/signing.h"

#include <fmt/format.h>

namespace brumvale::services {
namespace {

constexpr char kSeparator = '.';

std::string Signed(std::string_view network, std::string_view uid, std::string_view secret) {
    // An id token signs an empty uid, as in "gpgs||secret", so it does not pass as a token for a
    // particular uid.
    return fmt::format("{}|{}|{}", network, uid, secret);
}

} // namespace

std::string NetworkToken(std::string_view network, std::string_view uid, std::string_view secret,
                         std::string_view key) {
    return fmt::format("{}{}{}", secret, kSeparator, SignatureOf(Signed(network, uid, secret), key));
}

std::optional<std::string> VouchedSecret(std::string_view token, std::string_view network,
                                         std::string_view uid, std::string_view key) {
    // The last dot is the divider, because the hexadecimal signature cannot hold one.
    const size_t separator = token.rfind(kSeparator);
    if (separator == token.npos || separator == 0) {
        return std::nullopt;
    }
    const std::string_view secret = token.substr(0, separator);
    if (!IsSignatureOf(token.substr(separator + 1), Signed(network, uid, secret), key)) {
        return std::nullopt;
    }
    return std::string(secret);
}

} // namespace brumvale::services
