/*
 * Turns a discount into text, and reads a pending bonus out of fields split at "|" and item pairs
 * split at ";".
 */
#include "content/records/value_records.h"

#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <fmt/format.h>
#include <stdexcept>

namespace brumvale {
namespace {

/// Takes off what writing the text as a JSON string has added.
std::string WithoutJsonMarks(std::string field) {
    std::erase_if(field, [](char each) { return each == '/' || each == '\\' || each == '"'; });
    return field;
}

} // namespace

std::string DiscountVO::toString() const {
    return fmt::format("[DiscountVO id:{},item:{},value:{},start:{},finish:{},pd:{}]", id, item, value, start,
                       finish, personalDuration);
}

PendingBonusVO::PendingBonusVO(std::string_view text) {
    enum Field { Id, Type, From, Time, Items, FieldCount };
    const std::vector<std::string> fields = StringUtils::Split(text, '|');
    if (fields.size() < FieldCount) {
        throw std::invalid_argument(fmt::format("The pending bonus {} has too few fields", text));
    }
    // When the whole text is quoted, the marks cling to its first field and its last count, which
    // is why the id and the counts are stripped.
    id = WithoutJsonMarks(fields[Id]);
    type = fields[Type];
    from = fields[From];
    time = ParseUInt(fields[Time]);

    const std::vector<std::string> items = StringUtils::Split(fields[Items], ';');
    // Testing i + 1 keeps items[i + 1] in range and also holds for an empty list, where size() - 1
    // would wrap.
    for (size_t i = 0; i + 1 < items.size(); i += 2) {
        listOfBonuses.emplace_back(items[i], ParseUInt(WithoutJsonMarks(items[i + 1])));
    }
}

} // namespace brumvale
