/*
 * Keeps one shared TagVO per id and records in it the items that carry the tag. Text is split into
 * ids, and each is looked up or created in the registry.
 */
#include "content/catalogue/tags.h"

#include "content/catalogue/library_item.h"

#include <algorithm>

namespace brumvale {

void TagVO::addLibraryItem(LibraryItem& item) {
    // Each session loads the catalogue anew; without this the list would grow with every restart.
    if (!items.empty() && !items.front()) {
        // New items go to the end, so those of a dropped catalogue sit in front and testing the
        // first is enough.
        std::erase(items, nullptr);
    }
    items.emplace_back(item);
}

Tags& Tags::instance() {
    static Tags tags;
    return tags;
}

void Tags::Reset() {
    // Tags still held elsewhere stay alive, but no longer match new ones of the same id.
    instance() = {};
}

TagVOPtr Tags::getTagById(std::string_view id) {
    if (const auto found = _tagsById.find(id); found != _tagsById.end()) {
        return found->second;
    }
    auto tag = std::make_shared<TagVO>(TagVO{.id = std::string(id)});
    _tags.push_back(tag);
    _tagsById.emplace(id, tag);
    return tag;
}

TagList Tags::parseFromString(std::string_view text, LibraryItem* item) {
    TagList tags;
    if (text.empty()) {
        return tags;
    }
    tags.reserve(std::ranges::count(text, ',') + 1);
    while (true) {
        const size_t comma = text.find(',');
        // Pieces are not trimmed: "a, b" gives the ids "a" and " b".
        tags.push_back(getTagById(text.substr(0, comma)));
        if (item) {
            tags.back()->addLibraryItem(*item);
        }
        if (comma == std::string_view::npos) {
            return tags;
        }
        text.remove_prefix(comma + 1);
    }
}

bool Tags::haveCommonTags(const TagList& first, const TagList& second) {
    // Compares pointers, not ids.
    return std::ranges::find_first_of(first, second) != first.end();
}

} // namespace brumvale
