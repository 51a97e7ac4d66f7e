#pragma once

#include "engine/core/math.h"
#include "engine/render/fwd.h"

#include <map>
#include <string>
#include <string_view>

namespace brumvale::engine {

/// How a material draws, and which properties it reads.
enum class Shader {
    /// The picture times "_Color" and "_TintColor", greyed by "_DesaturationValue" (0..1) and made
    /// see-through by "_Progress" (0..1).
    Sprite,
    /// The same, but added to what lies behind, as light is.
    Glow,
    /// Darkens by the alpha of "_Color" outside a hole of "_Radius" screen heights around ("_PosX", "_PosY"),
    /// in screen fractions from the top left; "_Aspect" is width over height. Needs no picture.
    Vignette,
    /// Falling streaks: "_rainDensity", "_brightness", "_lineLength", "_lineWidth", "_paralax" and "_speed".
    /// Needs no picture.
    Rain,
};

/// A shader with named properties, shared by all that is drawn with it: one change recolours them all.
/// Sprite and Glow materials of any properties are drawn in one batch.
class Material {
public:
    static MaterialPtr Create(Shader shader = Shader::Sprite) { return std::make_shared<Material>(shader); }

    explicit Material(Shader shader = Shader::Sprite) : _shader(shader) {}

    Shader shader() const { return _shader; }

    /// 0 when it was never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// White when it was never set.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);

    /// What the properties of a Sprite or Glow material come to.
    Color tint() const { return _tint; }
    float desaturation() const { return _desaturation; }

private:
    void Summarise();

    Shader _shader;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    Color _tint;
    float _desaturation = 0.0f;
};

} // namespace brumvale::engine
