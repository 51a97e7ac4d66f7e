/*
 * Paces a scaffolding's growth and decay: update adds up frame time and, once the step's delay has
 * passed, adds or removes at most one piece as the phase set by Init demands. The piece counts are
 * worked out once, in the constructor, so a resized scaffolding needs a new animation. Init also
 * sets the delay, so SetFinishAnimationTime must come after it.
 */
#include "fieldview/construction/construction_site_animation.h"

#include "engine/core/random.h"
#include "engine/scene/clock.h"
#include "fieldview/construction/scaffolding.h"

namespace brumvale {

ConstructionSiteAnimation::ConstructionSiteAnimation(std::shared_ptr<Scaffolding> scaffolding)
    : _scaffolding(std::move(scaffolding)) {
    if (_scaffolding) {
        _totalScaffoldings = TEMP_SIZE_Z * _scaffolding->elementsPerRow();
        _startScaffoldingsNum =
            StartingPieces(_scaffolding->isoSizeX(), _scaffolding->isoSizeY(), TEMP_SIZE_Z);
    }
}

int ConstructionSiteAnimation::StartingPieces(int sizeX, int sizeY, int levels) {
    constexpr int kPiecesPerGap = 5;
    const int row = sizeX + sizeY - 1;
    // The division rounds down: 3 by 4 cells give a row of 6, so two levels start at 12 - 1 = 11
    // pieces. A row under 5 takes nothing off, which leaves the random phase no room to move.
    return levels * row - row / kPiecesPerGap;
}

void ConstructionSiteAnimation::Init(int phase) {
    _phase = phase;
    _stepDelay = phase == PHASE_CONSTRUCTION ? SCAFFOLDING_TIME_NORMAL : SCAFFOLDING_TIME_START;
    _stepTimer = 0;
    _inited = true;
    if (_scaffolding && phase != PHASE_START) {
        _scaffolding->setTotalElements(_totalScaffoldings);
    }
}

void ConstructionSiteAnimation::SetFinishAnimationTime(double seconds) {
    _stepDelay = seconds / std::max(1, _totalScaffoldings);
}

void ConstructionSiteAnimation::update() {
    if (_inited && _scaffolding) {
        updateScaffolding();
    }
}

void ConstructionSiteAnimation::updateScaffolding() {
    _stepTimer += engine::Time().delta;
    if (_stepTimer < _stepDelay) {
        return;
    }
    _stepTimer = 0;
    const int standing = _scaffolding->totalElements();
    if (_phase == PHASE_FINISH) {
        _scaffolding->removeElement();
    } else if (_phase == PHASE_CONSTRUCTION) {
        const bool up = engine::RandomValue() >= 0.5f;
        if (up && standing < _totalScaffoldings) {
            _scaffolding->addElement();
        } else if (!up && standing > _startScaffoldingsNum) {
            _scaffolding->removeElement();
        }
    } else if (standing < _startScaffoldingsNum) {
        _scaffolding->addElement();
    }
}

} // namespace brumvale
