#pragma once

#include "engine/scene/scene.h"
#include "field/fwd.h"
#include "fieldview/fwd.h"

#include <memory>

namespace brumvale {

/// What the standing scene needs from the session that is played on it.
class FieldSceneHost {
public:
    virtual ~FieldSceneHost() = default;

    /// The player's own field; may be null.
    virtual GameFieldPtr ownField() const = 0;
    /// The friend's field during a visit, else null.
    virtual GameFieldPtr visitedField() const = 0;
    /// May be null.
    virtual GameViewPort* viewPort() const = 0;

    /// Night has begun or ended: the player's vehicles switch their lights, and those of a visited friend.
    virtual void UpdateTransportLights() = 0;
    /// Makes and starts a RainfallController, unless there is one.
    virtual void StartRainfall() = 0;
    /// Drops it. The controller is still in its Update, but touches nothing of its own afterwards.
    virtual void FinishRainfall() = 0;
    /// The camera is scrolling by itself: the home HUD hides what was pinned to the field.
    virtual void OnCameraTranslate() = 0;
};

/// What stands for the life of the program, under every session's field: the camera and its controller, the
/// ground, the materials, the concealer and the day's cycle.
class FieldScene : public engine::System {
public:
    /// Builds all of it and fills the slots of Game::Facade; does nothing the second time.
    static FieldScene& Build();

    /// Null between sessions: the scene then tells nobody.
    static FieldSceneHost* host();
    static void SetHost(std::shared_ptr<FieldSceneHost> host);

    FieldScene();
    ~FieldScene() override;

    /// The objects that wait to be concealed and may now be seen are concealed before the frame is drawn.
    void OnFrameEnd() override;

private:
    std::shared_ptr<FieldSceneHost> _host;
    std::unique_ptr<MaterialsManager> _materials;
    std::unique_ptr<DayTimeController> _dayTime;
};

} // namespace brumvale
