#pragma once

#include "playtest/session.h"

#include <vector>

namespace brumvale::playtest {

/// Watches the passing cars frame by frame, from where their pictures stand on the field, for the rules of
/// the road: one close behind another slows to at most half the other's speed, one before a crosswalk with
/// people on it slows to a creep, and one on the main road, guests too, keeps to its lane's direction; for
/// the first two it reads both the speed that the car aims at and, once it has had time to brake, the one it
/// drives at. It also tells which of these the frames never showed, since a watch that saw nothing proves
/// nothing.
class TrafficWatch {
public:
    /// The first rule that a car breaks in this frame, or nothing.
    Session::Obstacle Frame();
    /// What no car was seen to do.
    Session::Obstacle Unseen() const;

private:
    /// A car with the piece that it drives to, or with the car ahead of it, and their headings.
    struct Sighting {
        const void* car = nullptr;
        const void* other = nullptr;
        int heading = 0;
        int otherHeading = 0;
        bool operator==(const Sighting&) const = default;
    };
    /// A sighting and the frames in a row that it has been seen, this one included.
    struct Held {
        Sighting sighting;
        int frames = 0;
    };

    /// Notes the sighting for this frame; the frames in a row that it has held, this one included.
    static int FramesHeld(const std::vector<Held>& before, std::vector<Held>& now, const Sighting& sighting);

    std::vector<Held> _beforeCrosswalk;
    std::vector<Held> _following;
    int _seenFollowing = 0;
    int _seenSlowedBehind = 0;
    int _seenBeforeCrosswalk = 0;
    int _seenStoppedBeforeCrosswalk = 0;
    int _seenOnLanes = 0;
};

} // namespace brumvale::playtest
