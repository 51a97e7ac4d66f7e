#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

class ContentBundle;

/// One version of one content bundle, and where it is to be had.
struct BundleEntry {
    static constexpr std::int64_t kUnmeasured = -1;
    static constexpr std::int64_t kUnmeasurable = -2;

    /// Its file name.
    std::string Key;
    /// Its version, in hexadecimal.
    std::string Hash;
    float Weight = 1.0f;
    /// In bytes.
    std::int64_t Size = kUnmeasured;
    bool Packaged = false;
    bool Cached = false;
    /// Null until it is opened.
    std::shared_ptr<ContentBundle> Bundle;

    bool HasAsset(std::string_view name) const;
};

using BundleList = std::vector<BundleEntry>;

/// Reads the records "Name: <key>", "Hash: <hash>" of a list file. Both become file names, so a record whose
/// key is a path or whose hash is not hexadecimal is left out, with a warning.
BundleList ParseBundlesList(std::string_view text);
/// The packaged bundles, each replaced by the server's where that is another version, then the server's
/// others.
BundleList CombineBundlesLists(const BundleList& packaged, const BundleList& server);

float TotalWeight(const BundleList& bundles);
void LogBundlesList(const BundleList& bundles);

} // namespace brumvale
