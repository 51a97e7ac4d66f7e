#pragma once

#include "foundation/util/json_fwd.h"

#include <optional>
#include <string>

namespace brumvale {

/// An id and a token that the game server has given out.
struct IssuedAccount {
    /// None when the reply is an error or lacks either.
    static std::optional<IssuedAccount> From(const Json& reply);

    std::string uid;
    std::string token;
};

} // namespace brumvale
