#pragma once

#include "engine/scene/scene.h"

namespace brumvale {

/// Offers the pictures that have moving parts or night lights as NodeTemplates, each with a VisualFieldObject
/// on its root. For the picture P it stacks these packaged sprites, which all have one size and pivot:
///
///     templates/P/base, or else content/P     the body
///     templates/P/move_0, move_1, ...         the frames of the moving part
///     templates/P/lights                      what shines at night
///
/// "templates/P" exists when there are frames or lights; "content/P" whenever there is a body.
class AnimatedPictures : public engine::System {
public:
    /// Calling it again does nothing.
    static void Offer() { engine::Scene::Get<AnimatedPictures>(); }

    AnimatedPictures();
};

} // namespace brumvale
