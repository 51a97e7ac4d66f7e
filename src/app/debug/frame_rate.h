#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

namespace brumvale {

/// Sets how often the picture is drawn, one second after it starts. For tuning: add it in BuildGameScene.
class FrameRateManager : public engine::Component {
public:
    void OnStart() override;

    int FrameRate = 60;
};

/// Writes the pictures drawn in a second into one label, and the fixed steps into another.
class FpsMeter : public engine::Component {
public:
    FpsMeter(engine::Label& drawnText, engine::Label& fixedText);

    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;

private:
    /// The rate of one kind of event, shown anew after every so many.
    struct Gauge {
        engine::Handle<engine::Label> text;
        int updateEvery;
        int count = 0;
        float timePassed = 0.0f;

        void Count(float seconds);
    };

    void OnDrawn(float seconds) { _drawn.Count(seconds); }

    Gauge _drawn;
    Gauge _fixed;
};

} // namespace brumvale
