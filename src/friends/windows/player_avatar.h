#pragma once

#include "content/fwd.h"

namespace brumvale {

class AssetIcon;

/// Shows the player's picture: the neighbour's portrait, a friend's own picture from the web, or the
/// picture of a townsperson for anybody without one.
void LoadPlayerAvatar(AssetIcon& icon, const Player& player);

} // namespace brumvale
