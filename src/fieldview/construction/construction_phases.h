#pragma once

#include <algorithm>

namespace brumvale {

class ConstructionController;
class ConstructionSiteSprite;

/// One stretch of the work on a building. At its first Update it puts the site into the shape that belongs
/// to that stretch, whatever came before.
class ConstructionPhase {
public:
    ConstructionPhase(ConstructionController& controller, int finishTime)
        : _controller(controller), _finishTime(finishTime) {}
    virtual ~ConstructionPhase() = default;

    virtual void Update();

    /// The elapsed work time, in seconds, at which it ends.
    int FinishTime() const { return _finishTime; }

protected:
    virtual void Initialize() = 0;

    ConstructionSiteSprite& site() const;
    /// `phase` is one of ConstructionSiteAnimation's.
    void RunScaffolding(int phase) const;

    ConstructionController& _controller;

private:
    int _finishTime;
    bool _initialized = false;
};

/// The empty plot, with its fence going up.
class PhaseConstructionPrepare : public ConstructionPhase {
public:
    using ConstructionPhase::ConstructionPhase;
    void Update() override;

private:
    void Initialize() override;

    float _time = 0.0f;
};

/// The building site inside its fence.
class PhaseConstructionSite : public ConstructionPhase {
public:
    using ConstructionPhase::ConstructionPhase;

protected:
    void Initialize() override;
};

/// The same, with the crane.
class PhaseConstructionCrane : public PhaseConstructionSite {
public:
    using PhaseConstructionSite::PhaseConstructionSite;

protected:
    void Initialize() override;
};

/// The same, with the scaffolding going up over `animationTime` seconds.
class PhaseScaffoldingConstruction : public PhaseConstructionCrane {
public:
    PhaseScaffoldingConstruction(ConstructionController& controller, int finishTime, float animationTime)
        : PhaseConstructionCrane(controller, finishTime), _animationTime(animationTime) {}

private:
    void Initialize() override;

    float _animationTime;
};

/// Base of the phases that show the building itself.
class PhaseConstructionBuild : public ConstructionPhase {
public:
    using ConstructionPhase::ConstructionPhase;

protected:
    void Initialize() override;
};

/// The building behind its scaffolding, with the crane at work.
class PhaseConstructionAll : public PhaseConstructionBuild {
public:
    using PhaseConstructionBuild::PhaseConstructionBuild;

private:
    void Initialize() override;
};

/// The same without the crane.
class PhaseConstructionCraneOut : public PhaseConstructionBuild {
public:
    using PhaseConstructionBuild::PhaseConstructionBuild;

private:
    void Initialize() override;
};

/// The scaffolding coming down, so that its last piece goes when the work is done.
class PhaseScaffoldingOut : public PhaseConstructionBuild {
public:
    PhaseScaffoldingOut(ConstructionController& controller, int finishTime, int startTime)
        : PhaseConstructionBuild(controller, finishTime),
          _animationTime(std::max(0, finishTime - startTime - 1)) {}

private:
    void Initialize() override;

    int _animationTime;
};

/// An upgrade: the building and the crane, with the scaffolding in one of its animation's phases.
class PhaseUpgrading : public PhaseConstructionBuild {
public:
    PhaseUpgrading(ConstructionController& controller, int finishTime, int phase)
        : PhaseConstructionBuild(controller, finishTime), _phase(phase) {}

private:
    void Initialize() override;

    int _phase;
};

} // namespace brumvale
