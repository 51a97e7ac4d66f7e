#pragma once

#include "engine/platform/files.h"

#include <curl/curl.h>

#include <optional>
#include <string>

namespace brumvale::engine {

/// The system's certificates together with those of one extra file, as the requests of an Http trust them.
/// They are written to a private file, which curl parses at the first request and keeps parsed for the
/// next ones; a new file is written only when the extra one changes. Only Http and its transfers use it.
class HttpTrust {
public:
    explicit HttpTrust(std::string extraCaFile) : _extraCaFile(std::move(extraCaFile)) {}

    const std::string& extraCaFile() const { return _extraCaFile; }

    /// Has the request trust both; only the system's, with a warning, while the extra file cannot be read.
    void Apply(CURL* handle);

private:
    bool WriteCombined(CURL* handle, const std::string& extra);

    std::string _extraCaFile;
    /// What the extra file held when the combined one was written.
    std::string _extra;
    std::string _combinedFile;
    std::optional<TemporaryFolder> _folder;
    int _written = 0;
};

} // namespace brumvale::engine
