#pragma once

#include "missions/fwd.h"

namespace brumvale {

/// What a requirement's help asks of the friends' window, which stands above the missions: to point at the
/// friend whose field or gift meets the requirement. The friends' window is the one implementation.
class FriendsHelp {
public:
    virtual ~FriendsHelp() = default;

    virtual void ShowHelpArrowOnFriendWhichCanGift(MissionRequirement* requirement) = 0;
    virtual void ShowHelpArrowByRequirement(MissionRequirement* requirement) = 0;
};

} // namespace brumvale
