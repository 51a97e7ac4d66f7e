#pragma once

namespace brumvale::engine {

/// Decides, from the real time alone, how many frames of game time are due, so that the game runs at 60 a
/// second whatever the monitor does. Slow drawing is made up for by a few extra frames; a stall is skipped.
class FramePacer {
public:
    static constexpr int kMaxFramesAtOnce = 6;

    struct Due {
        int frames = 0;
        /// Real time that passed and for which no frame will run.
        double skippedSeconds = 0.0;
    };

    /// The first frame is due at `now`.
    explicit FramePacer(double now) : _nextFrame(now) {}

    /// 0 when a frame is due already.
    double SecondsToWait(double now) const;
    Due Take(double now);

private:
    double _nextFrame;
};

} // namespace brumvale::engine
