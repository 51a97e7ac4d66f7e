#pragma once

#include "content/static_id.h"

#include <optional>
#include <string>

namespace brumvale {

/// What a character says at one moment of a mission.
class Message {
public:
    static constexpr StaticId AT_START = "start";
    static constexpr StaticId AT_FINISH = "finish";
    static constexpr StaticId AT_ANNOUNCEMENT = "comingsoon";
    static constexpr StaticId AT_ANNOUNCEMENT_START = "start_comingsoon";
    static constexpr StaticId AT_TIMEOUT = "timeout";
    static constexpr StaticId AT_LAUNCH_TIMEOUT = "launch_timeout";

    std::string npc;
    /// A comic page, shown instead of a text window.
    std::optional<std::string> comix_url;

    /// The text, with its variable parts chosen anew at each call.
    std::string message() const;
    void setMessage(std::string text) { _message = std::move(text); }

private:
    std::string _message;
};

} // namespace brumvale
