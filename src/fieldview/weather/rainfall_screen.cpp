#include "fieldview/weather/rainfall_screen.h"

#include "engine/render/mesh_view.h"
#include "fieldview/daylight/materials_manager.h"
#include "foundation/core/game.h"
#include "foundation/display/display_tree.h"

namespace brumvale {

// A picture of fixed size would leave the edges of a wide screen dry, and would catch taps.
RainfallScreen::RainfallScreen() : ParticleCloud(nullptr) {
    setSprite(nullptr);
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        auto& rain = node().Add<engine::ScreenFill>();
        rain.SetMaterial(materials->RainfallFXMaterial());
        rain.SetSortLayer(engine::SortLayer::Effects);
        rain.SetSortOrder(DisplayTree::kTopSortingOrder);
    }
}

void RainfallScreen::Translate(float dx, float dy) {
    setX(x() + dx);
    setY(y() + dy);
}

} // namespace brumvale
