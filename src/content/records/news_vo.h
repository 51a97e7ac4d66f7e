#pragma once

#include "foundation/util/json_fwd.h"

#include <cstdint>
#include <string>

namespace brumvale {

/// A news item. A missing key reads as the empty text, and a number that is none as 0.
struct NewsVO {
    uint32_t id = 0;
    uint32_t dateCreated = 0;
    uint32_t dateStart = 0;
    uint32_t dateFinish = 0;
    std::string state;
    std::string network;
    std::string title;
    std::string subtitle;
    std::string text;
    std::string npc;
    std::string windowClass;
    std::string imageURL;
    bool test = false;
    uint32_t windowBackground = 0;
    uint32_t windowHeader = 0;
    uint32_t windowPodium = 0;

    explicit NewsVO(const Json& json);
};

} // namespace brumvale
