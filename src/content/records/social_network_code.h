#pragma once

#include "content/static_id.h"

namespace brumvale {

/// The codes of the sign-in networks, as the server and the saved sign-in know them.
struct SocialNetworkCode {
    static constexpr StaticId Fb = "fb";
    static constexpr StaticId Ok = "ok";
    static constexpr StaticId Vk = "vk";
    static constexpr StaticId Guest = "guest";
    static constexpr StaticId Gpgs = "gpgs";
};

} // namespace brumvale
