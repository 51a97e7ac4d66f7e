#include "engine/http/http_trust.h"

#include "engine/core/log.h"

#include <regex>
#include <set>
#include <system_error>

namespace brumvale::engine {
namespace {

namespace fs = std::filesystem;

/// The certificates that curl trusts by default: its bundle, and those of its folder under the hashed names
/// by which it would look them up there.
std::string SystemCertificates(CURL* handle) {
    const char* bundle = nullptr;
    const char* folder = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CAINFO, &bundle);
    curl_easy_getinfo(handle, CURLINFO_CAPATH, &folder);
    std::string all = ReadFile(bundle ? bundle : "").value_or("");
    if (!folder) {
        return all;
    }
    static const std::regex kHashedName("[0-9a-f]{8}\\.[0-9]+");
    std::set<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (std::regex_match(entry.path().filename().string(), kHashedName)) {
            files.insert(entry.path());
        }
    }
    for (const fs::path& file : files) {
        all += '\n' + ReadFile(file).value_or("");
    }
    return all;
}

} // namespace

void HttpTrust::Apply(CURL* handle) {
    const auto extra = ReadFile(_extraCaFile);
    if (!extra) {
        LogWarning("Cannot read the certificates in {}", _extraCaFile);
        return;
    }
    if ((_combinedFile.empty() || *extra != _extra) && !WriteCombined(handle, *extra)) {
        // Without a file of our own they go to curl each time, to be parsed for every request.
        std::string all = SystemCertificates(handle) + '\n' + *extra;
        curl_blob blob{all.data(), all.size(), CURL_BLOB_COPY};
        curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
        return;
    }
    curl_easy_setopt(handle, CURLOPT_CAINFO, _combinedFile.c_str());
    // The folder's certificates are in the file as well, and curl keeps what it parsed between requests only
    // for a file that comes without a folder.
    curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
}

bool HttpTrust::WriteCombined(CURL* handle, const std::string& extra) {
    try {
        if (!_folder) {
            _folder.emplace();
        }
    } catch (const std::system_error&) {
        return false;
    }
    // Under a new name each time, since curl knows a file by its name and requests on their way may still
    // have to read the one before.
    const fs::path file = _folder->path() / fmt::format("trusted-{}.pem", ++_written);
    if (!WritePrivateFile(file, SystemCertificates(handle) + '\n' + extra)) {
        return false;
    }
    _combinedFile = file;
    _extra = extra;
    return true;
}

} // namespace brumvale::engine
