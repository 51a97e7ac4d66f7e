#pragma once

#include "field/fwd.h"
#include "foundation/core/singleton.h"

namespace brumvale {

/// The pedestrians of the field that is shown.
class CitizensManager : public Singleton<CitizensManager> {
public:
    void setGameField(const GameFieldPtr& field);
    void SetIsFriendField(bool isFriendField);
    void Initialize();
    /// After a road or a building has come or gone; the launch calls it for each one that it loads.
    void RefreshPaths();
    /// Drops all pedestrians and crosswalks.
    void Kill();
};

} // namespace brumvale
