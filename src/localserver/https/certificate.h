#pragma once

#include <filesystem>

namespace brumvale::localserver {

/// The server's self-signed certificate for the loopback address. The game is told to trust this one file.
struct Certificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;

    /// The pair in the folder; a new one when that is missing, unreadable or about to expire.
    static Certificate InFolder(const std::filesystem::path& folder);
};

} // namespace brumvale::localserver
