#pragma once

#include "content/texts/texts_reader.h"

namespace brumvale {

/// The texts that hold until a texts document has been read: data/texts/ru.txt as it was when the game was
/// built, then a few that differ from it. A later row replaces an earlier one.
std::vector<TextRow> BuiltInTexts();

} // namespace brumvale
