/*
 * Turns the text of a list file into entries, merges the packaged list with the server's, and sums
 * or logs the result. Parsing cuts the text at each name mark and leaves it to AddRecord to split
 * and check each piece. Merging matches entries by Key and lets a differing Hash decide for the
 * server's version.
 */
#include "foundation/bundles/bundle_list.h"

#include "engine/core/log.h"
#include "foundation/bundles/content_bundle.h"

#include <algorithm>
#include <numeric>

namespace brumvale {
namespace {

// The text is cut at this mark while its spaces are still there. kHashMark is looked for after
// AddRecord has removed them, so it has none.
constexpr std::string_view kNameMark = "Name: ";
constexpr std::string_view kHashMark = "Hash:";
constexpr size_t kHashDigits = 32;
constexpr float kMainBundleWeight = 20.0f;

bool IsFileName(std::string_view key) {
    // The explicit length keeps the null character in the set; without it the view would end
    // before that character.
    constexpr std::string_view kSeparators("/\\\0", 3);
    return !key.empty() && key != "." && key != ".." && key.find_first_of(kSeparators) == key.npos;
}

bool IsHash(std::string_view hash) {
    return !hash.empty() && hash.size() <= kHashDigits &&
           hash.find_first_not_of("0123456789abcdefABCDEF") == hash.npos;
}

void AddRecord(std::string record, BundleList& bundles) {
    std::erase_if(record, [](char each) { return each == ' ' || each == '\r' || each == '\n'; });
    if (record.empty()) {
        return;
    }
    // A piece "content", line break, "Hash: 1f2e" has become "contentHash:1f2e" and gives the key
    // content, the hash 1f2e and the weight 20. Without the mark the hash stays empty and the
    // record is refused.
    const size_t mark = record.find(kHashMark);
    const std::string key = record.substr(0, mark);
    const std::string hash = mark == record.npos ? "" : record.substr(mark + kHashMark.size());
    if (IsFileName(key) && IsHash(hash)) {
        bundles.push_back({.Key = key, .Hash = hash, .Weight = key == "content" ? kMainBundleWeight : 1.0f});
    } else {
        engine::LogWarning("Refused the bundle record {}", record);
    }
}

} // namespace

bool BundleEntry::HasAsset(std::string_view name) const {
    return Bundle && Bundle->Find(name);
}

BundleList ParseBundlesList(std::string_view text) {
    BundleList bundles;
    while (!text.empty()) {
        const size_t next = text.find(kNameMark);
        // The first piece is what stands before the first mark; it is empty when the text opens
        // with one, and is then dropped without a warning.
        AddRecord(std::string(text.substr(0, next)), bundles);
        text = next == text.npos ? "" : text.substr(next + kNameMark.size());
    }
    return bundles;
}

BundleList CombineBundlesLists(const BundleList& packaged, const BundleList& server) {
    BundleList bundles;
    for (const BundleEntry& own : packaged) {
        const auto served = std::ranges::find(server, own.Key, &BundleEntry::Key);
        const bool replaced = served != server.end() && served->Hash != own.Hash;
        bundles.emplace_back(replaced ? *served : own).Packaged = !replaced;
    }
    for (const BundleEntry& served : server) {
        // Searching the growing result, not the packaged list, also keeps a key that the server
        // lists twice from being added twice.
        if (std::ranges::find(bundles, served.Key, &BundleEntry::Key) == bundles.end()) {
            bundles.emplace_back(served).Packaged = false;
        }
    }
    return bundles;
}

float TotalWeight(const BundleList& bundles) {
    return std::accumulate(bundles.begin(), bundles.end(), 0.0f,
                           [](float sum, const BundleEntry& entry) { return sum + entry.Weight; });
}

void LogBundlesList(const BundleList& bundles) {
    std::string lines;
    for (const BundleEntry& entry : bundles) {
        lines += fmt::format("{} = {}\n", entry.Key, entry.Hash);
    }
    engine::LogInfo("Asset bundles list: \n{}", lines);
}

} // namespace brumvale
