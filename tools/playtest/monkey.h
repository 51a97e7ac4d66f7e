#pragma once

#include "engine/core/math.h"

#include <deque>
#include <random>
#include <string>

namespace brumvale::playtest {

class Hand;
class Session;

/// Taps, drags and presses keys at random, mostly on things that react. The same seed does the same again.
class Monkey {
public:
    Monkey(Session& session, Hand& hand, std::uint32_t seed)
        : _session(session), _hand(hand), _random(seed) {}

    /// A failure tells the number of the move and the last few moves.
    void Play(int moves);

private:
    struct Spot {
        engine::Vec2 point{0.0f};
        std::string name;
    };

    void Move();
    /// Closes what is open and puts back what is in hand, so that the script can go on.
    void TidyUp();
    void Note(std::string move);
    /// In [0, count).
    size_t Below(size_t count) { return _random() % count; }
    /// These two fall back on the next.
    Spot WidgetSpot();
    Spot ObjectSpot();
    Spot AnySpot();
    Spot LikelySpot();

    Session& _session;
    Hand& _hand;
    std::mt19937 _random;
    std::deque<std::string> _lastMoves;
};

} // namespace brumvale::playtest
