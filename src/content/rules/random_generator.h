#pragma once

namespace brumvale {

/// A fixed sequence of the numbers 0 to 99 that client and server step through together, so that the server
/// can follow every draw. The client uses `instance()`; the server makes one for each player.
class RandomGenerator {
public:
    static constexpr int randomMin = 0;
    static constexpr int randomMax = 100;

    static RandomGenerator& instance();
    /// Starts the session's sequence from its beginning.
    static void KillInstance();

    int currentIndex() const { return _currentIndex; }
    /// An index outside the sequence is wrapped into it, with a warning.
    void setCurrentIndex(int index);

    int getRandom();

private:
    int _currentIndex = 0;
};

} // namespace brumvale
