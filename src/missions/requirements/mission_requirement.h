#pragma once

#include "engine/core/handle.h"
#include "missions/fwd.h"

#include <string>

namespace brumvale {

/// One condition for starting or finishing a mission. It also knows how to point the player at the next step.
class MissionRequirement : public engine::Tracked {
public:
    ~MissionRequirement() override = default;

    /// The mission that owns it.
    engine::Handle<Mission> mission;

    /// What the player is asked to do.
    std::string task() const;
    /// Its help arrow blocks every other action.
    bool obligatory() const { return _obligatory; }

    virtual bool isFulfilled() const;
    virtual bool canShowHelp() const { return false; }
    virtual void showHelp() {}

protected:
    bool _obligatory = false;
};

} // namespace brumvale
