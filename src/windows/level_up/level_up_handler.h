#pragma once

#include "foundation/core/singleton.h"

namespace brumvale {

/// Marks what the last level-up has unlocked as new in the shop.
class LevelUpHandler : public Singleton<LevelUpHandler> {
public:
    void OnLevelUp(int level);
};

} // namespace brumvale
