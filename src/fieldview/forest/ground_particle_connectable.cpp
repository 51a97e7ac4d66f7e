/*
 * Shows a trail piece as one sprite on the trails layer, picked by its connection state. OnCreate
 * adds the view that SetState then looks up, so the piece must be created before it is given a
 * state.
 */
#include "fieldview/forest/ground_particle_connectable.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/node.h"
#include "fieldview/ground/ground_layer.h"

#include <array>

namespace brumvale {
namespace {

/// In the order of ConnectionState.
constexpr std::array kShapes{"center",
                             "v",
                             "h",
                             "impasse_left",
                             "impasse_top",
                             "impasse_right",
                             "impasse_bottom",
                             "corner_left",
                             "corner_top",
                             "corner_right",
                             "corner_bottom",
                             "straight_top",
                             "straight_bottom",
                             "straight_left",
                             "straight_right",
                             "single"};

} // namespace

void GroundParticleConnectable::OnCreate() {
    PutOnLayer(node().Add<engine::SpriteView>(), GroundLayer::Trails);
}

// The state is an index into kShapes: 1 gives "content/roads/forest_trail_v". The cast to an
// unsigned type turns a negative value into a huge one, so a single comparison rules out both
// ends.
void GroundParticleConnectable::SetState(GameFieldObjectConnectable::ConnectionState state) {
    const auto shape = static_cast<size_t>(state);
    node().Get<engine::SpriteView>()->SetSprite(
        shape < kShapes.size()
            ? engine::Sprite::Find(std::string("content/roads/forest_trail_") + kShapes[shape])
            : nullptr);
}

} // namespace brumvale
