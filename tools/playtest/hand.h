#pragma once

#include "engine/input/keys.h"
#include "playtest/target.h"

#include <vector>

namespace brumvale::playtest {

class Session;

/// How long a script waits, in game time, for what it takes to be there.
inline constexpr float kPatienceSeconds = 8.0f;

/// Does what a player's hand does, through the mouse and the keys alone. Each gesture plays the frames that
/// it takes.
class Hand {
public:
    explicit Hand(Session& session) : _session(session) {}

    /// Waits until the target is within reach and at rest, bringing it into view if need be.
    Aim Reach(const Target& target, Purpose purpose, float patienceSeconds);
    /// The same; throws the obstacle that remains.
    engine::Vec2 Reach(const Target& target, Purpose purpose);

    void Tap(engine::Vec2 point);
    void Hold(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Presses on the first and passes over the others.
    void Drag(const std::vector<TargetPtr>& targets);
    void PressKey(engine::Key key);
    /// Over the middle of the screen.
    void TurnWheel(float notches);

    /// Goes through the login panel and the consent window, where they appear, up to the farm.
    void EnterAsGuest();
    /// The same through the Facebook stand-in, accepting its sign-in.
    void EnterThroughFacebook();
    /// Waits until the farm takes input and the camera has come to rest.
    void WaitForFarm();

private:
    /// Taps whichever of the buttons turns up, until the farm is there.
    void EnterBy(const std::vector<TargetPtr>& buttons);
    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void Release();

    Session& _session;
    engine::Vec2 _position{0.0f};
};

} // namespace brumvale::playtest
