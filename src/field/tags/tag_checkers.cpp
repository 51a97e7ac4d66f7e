/*
 * Keeps a field's placement rules in one list and judges an object by running it through them in
 * order. Rules that make the others irrelevant go to the front, so a match there ends the search
 * before an area can object. Each verdict passes through Conclude, which keeps the result and its
 * tag until the next check.
 */
#include "field/tags/tag_checkers.h"

#include "content/catalogue/library_item.h"
#include "field/object/game_field_object.h"
#include "foundation/util/error.h"

#include <algorithm>

namespace brumvale {

void TagCheckers::addChecker(std::shared_ptr<TagChecker> checker) {
    if (getSectorByTag(checker->tag())) {
        throw Error("Duplicate sector tag " + checker->tag());
    }
    // The place is chosen while checker still holds the rule, since the insert moves it away.
    // Among rules that ignore others, the one added last is tried first.
    const auto place = checker->ignoreOthers() ? _checkers.begin() : _checkers.end();
    _checkers.insert(place, std::move(checker));
}

TagChecker* TagCheckers::getSectorByTag(std::string_view tag) const {
    const auto found = std::ranges::find(_checkers, tag, &TagChecker::tag);
    return found == _checkers.end() ? nullptr : found->get();
}

TagCheckerMask* TagCheckers::FindArea(std::string_view tag) const {
    return dynamic_cast<TagCheckerMask*>(getSectorByTag(tag));
}

TagCheckerMask& TagCheckers::getOrCreateCheckerMask(std::string_view tag) {
    if (!FindArea(tag)) {
        addChecker(std::make_shared<TagCheckerMask>(std::string(tag)));
    }
    // Not null here: if a rule of another kind holds the tag, addChecker has already thrown.
    return *FindArea(tag);
}

bool TagCheckers::canPlaceObject(const GameFieldObject& object) {
    const LibraryItemFieldData& data = *object.libraryItem()->fieldData;
    bool matched = false;
    const TagChecker* forbidding = nullptr;
    for (const auto& checker : _checkers) {
        if (!checker->preCheck(object)) {
            return Conclude(TAG_CAN_PLACE_PARTIAL_INTERSECTION);
        }
        if (!checker->isObjectIn(object)) {
            continue;
        }
        matched = true;
        // Only the first refusing rule is kept, but the search goes on, because straddling a later
        // area takes precedence over it.
        if (!forbidding && !data.ContainsTag(checker->tag())) {
            forbidding = checker.get();
        }
        if (checker->ignoreOthers()) {
            break;
        }
    }
    if (forbidding) {
        return Conclude(TAG_CAN_PLACE_TAGGED_SECTOR, forbidding->tag());
    }
    // Outside all places, only an object that has tags, none of them "none", is refused.
    if (!matched && !data.Tags.empty() && !data.ContainsTag(TAG_NONE)) {
        return Conclude(TAG_CAN_PLACE_OBJECT_WITH_TAG, data.Tags.front());
    }
    return Conclude(TAG_CAN_PLACE_OK);
}

bool TagCheckers::Conclude(int result, std::string_view tag) {
    _lastCanPlaceResult = result;
    _lastCanPlaceTag = tag;
    return result == TAG_CAN_PLACE_OK;
}

void TagCheckers::showTaggedSectors(DisplayObjectContainer& container) const {
    for (const auto& checker : _checkers) {
        container.addChild(checker->sprite());
    }
}

} // namespace brumvale
