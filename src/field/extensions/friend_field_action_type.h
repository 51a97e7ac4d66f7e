#pragma once

#include "content/fwd.h"

#include <string>

/// What a visitor can take from a building on a friend's field.
namespace brumvale::FriendFieldActionType {

inline constexpr const char* TAKE_COINS = "take_coins";
inline constexpr const char* TAKE_EXPERIENCE = "take_experience";
inline constexpr const char* TAKE_OIL = "take_oil";

/// It is the same for every level of a building.
std::string GetForLibraryItem(const LibraryItem& item);

} // namespace brumvale::FriendFieldActionType
