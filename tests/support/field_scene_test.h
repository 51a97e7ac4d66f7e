#pragma once

#include "field/game_field.h"
#include "fieldview/camera/camera_controller.h"
#include "fieldview/daylight/day_time_controller.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/field_scene.h"
#include "fieldview/ground/game_ground.h"
#include "fieldview/viewport/game_view_port.h"
#include "fieldview/weather/rainfall_controller.h"
#include "support/engine_test.h"

namespace brumvale {

/// Stands in for the game controller: it has a field in a viewport, and runs the showers.
class FakeSceneHost : public FieldSceneHost {
public:
    GameFieldPtr field;
    GameFieldPtr visited;
    std::shared_ptr<GameViewPort> view;
    std::unique_ptr<RainfallController> rainfall;
    int transportLightUpdates = 0;

    GameFieldPtr ownField() const override { return field; }
    GameFieldPtr visitedField() const override { return visited; }
    GameViewPort* viewPort() const override { return view.get(); }
    void UpdateTransportLights() override { ++transportLightUpdates; }
    void StartRainfall() override;
    void FinishRainfall() override { rainfall.reset(); }
    void OnCameraTranslate() override {}
};

/// The standing field scene with the game's own catalogue and pictures, and an empty field on it. The camera
/// rests on cell (0, 0), and the game clock starts at the beginning of a day's night.
class FieldSceneTest : public EngineTest {
protected:
    FieldSceneTest();
    ~FieldSceneTest() override;

    /// Adds the main road and the objects of a new player's farm, loads their pictures and looks at them.
    void ShowStartingFarm();
    /// From a saved line such as "house_1|3|0|3|0".
    GameFieldObjectPtr Load(std::string_view line);
    /// Joins the road pieces laid so far as the transport would, and gives them their pictures.
    void LinkRoads();
    /// Puts the camera on the cell, whatever its bounds, and steps a frame. `size` runs from 180, the nearest
    /// zoom, to 540.
    void LookAt(float x, float y, float size = 360.0f);
    /// Steps frames with the ticks that the game controller gives the loader, the day and the rain.
    void Play(float seconds);

    std::shared_ptr<FakeSceneHost> host = std::make_shared<FakeSceneHost>();
    GameFieldPtr field;
    engine::Handle<GameGround> ground;
    engine::Handle<CameraController> camera;
    engine::Handle<MaterialsManager> materials;
    engine::Handle<DayTimeController> dayTime;
};

} // namespace brumvale
