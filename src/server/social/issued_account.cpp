/*
 * Turns a server reply into an account, and gives none if an error field is present or either text
 * is missing or empty.
 */
#include "server/social/issued_account.h"

#include "foundation/util/json.h"

namespace brumvale {
namespace {

// A number such as 12 counts as missing, since only strings are taken.
std::string TextOf(const Json& reply, const char* key) {
    const auto value = reply.find(key);
    return value != reply.end() && value->is_string() ? value->get<std::string>() : "";
}

} // namespace

std::optional<IssuedAccount> IssuedAccount::From(const Json& reply) {
    IssuedAccount account{TextOf(reply, "uid"), TextOf(reply, "token")};
    if (reply.contains("error") || account.uid.empty() || account.token.empty()) {
        return std::nullopt;
    }
    return account;
}

} // namespace brumvale
