/*
 * Forward declarations and shared-pointer aliases let headers name the rendering types without
 * including their definitions; sprites are shared as const.
 */
#pragma once

#include <memory>

namespace brumvale::engine {

class Batcher;
class Camera;
class Drawable;
class Material;
class MeshView;
class Pixels;
class Renderer;
class Screen;
class Sprite;
class SpriteMask;
class SpriteView;
class Texture;

using MaterialPtr = std::shared_ptr<Material>;
using SpritePtr = std::shared_ptr<const Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

} // namespace brumvale::engine
