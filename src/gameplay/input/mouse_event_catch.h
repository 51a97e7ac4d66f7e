#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace brumvale {

/// Notes the pointer's screen position at every frame.
class MouseEventCatch : public engine::Component {
public:
    double stageX = 0;
    double stageY = 0;
    bool catchClick = false;

    void OnFrame() override {
        const engine::Vec2 position = engine::Scene::Get<engine::Input>().pointerPosition();
        stageX = position.x;
        stageY = position.y;
    }
};

} // namespace brumvale
