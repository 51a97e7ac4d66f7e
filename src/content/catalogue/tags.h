#pragma once

#include "content/fwd.h"
#include "content/static_id.h"
#include "engine/core/handle.h"

namespace brumvale {

/// A catalogue tag. Each id exists once, so tags are compared by identity.
struct TagVO {
    std::string id;
    /// The items that carry it, in reading order. Those of a catalogue that has been dropped read as null.
    std::vector<engine::Handle<LibraryItem>> items;

    void addLibraryItem(LibraryItem& item);
};

/// The registry of tags, which outlasts a game session and its catalogue.
class Tags {
public:
    static Tags& instance();
    static void Reset();

    /// In order of first appearance.
    const TagList& getTags() const { return _tags; }
    /// Registers the tag if it is new.
    TagVOPtr getTagById(std::string_view id);
    /// The tags of a comma-separated text, none for the empty one; `item` is added to each of them.
    TagList parseFromString(std::string_view text, LibraryItem* item = nullptr);

    static bool haveCommonTags(const TagList& first, const TagList& second);

private:
    TagList _tags;
    IdMap<TagVOPtr> _tagsById;
};

} // namespace brumvale
