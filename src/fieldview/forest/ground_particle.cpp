/*
 * Passes a material on to the Drawable of the piece's own node, if it has one.
 */
#include "fieldview/forest/ground_particle.h"

#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace brumvale {

void GroundParticle::SetMaterial(const engine::MaterialPtr& material) {
    if (auto* renderer = node().Get<engine::Drawable>()) {
        renderer->SetMaterial(material);
    }
}

} // namespace brumvale
