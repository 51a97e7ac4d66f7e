#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// One `<row id="">` of a texts document: a single text, or a list of `<option>` texts.
struct TextRow {
    std::string id;
    std::string text;
    std::vector<std::string> options;
};

/// Hands over the rows in order. A malformed document throws, after the rows before the fault.
/// Texts are not trimmed; blank ones and CDATA sections are passed over, and so is a self-closing row.
void ReadTextRows(std::string_view xml, const std::function<void(const TextRow&)>& onRow);

} // namespace brumvale
