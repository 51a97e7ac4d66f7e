#pragma once

#include <memory>

namespace brumvale {

class Scaffolding;

/// Changes a scaffolding by one piece at a time: up to a starting amount, at random between that and full, or
/// down to nothing.
class ConstructionSiteAnimation {
public:
    static constexpr int PHASE_START = 0;
    static constexpr int PHASE_CONSTRUCTION = 1;
    static constexpr int PHASE_FINISH = 2;
    /// The levels of a full scaffolding.
    static constexpr int TEMP_SIZE_Z = 2;
    /// Seconds a step: going up or down, and in between.
    static constexpr double SCAFFOLDING_TIME_START = 0.3;
    static constexpr double SCAFFOLDING_TIME_NORMAL = 2.0;

    /// The scaffolding has its size already. With null, nothing happens.
    explicit ConstructionSiteAnimation(std::shared_ptr<Scaffolding> scaffolding);

    /// The pieces at which going up stops: a fifth of a row short of full.
    static int StartingPieces(int sizeX, int sizeY, int levels);

    /// The later two phases begin with a full scaffolding.
    void Init(int phase);
    /// Spreads the steps of a full scaffolding over that many seconds.
    void SetFinishAnimationTime(double seconds);
    /// Once a frame; nothing before Init.
    void update();

private:
    void updateScaffolding();

    std::shared_ptr<Scaffolding> _scaffolding;
    int _totalScaffoldings = 0;
    int _startScaffoldingsNum = 0;
    int _phase = PHASE_START;
    double _stepDelay = 0;
    double _stepTimer = 0;
    bool _inited = false;
};

} // namespace brumvale
