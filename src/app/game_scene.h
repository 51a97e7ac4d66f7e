#pragma once

namespace brumvale {

/// Fills the current scene with what outlasts a game session (camera, ground, interface, input) and connects
/// the floors to each other. It starts nothing: that is Main's part.
void BuildGameScene();

} // namespace brumvale
