/*
 * Keeps a material's named values in two maps and, after each write, folds them into one tint and
 * one desaturation, so that reading those two needs no lookup by name.
 */
#include "engine/render/material.h"

namespace brumvale::engine {
namespace {

/// What is left of the alpha at a "_Progress" of 1.
constexpr float kSeeThroughAlpha = 0.35f;

} // namespace

float Material::GetFloat(std::string_view name) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? 0.0f : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    _floats[std::string(name)] = value;
    Summarise();
}

Color Material::GetColor(std::string_view name) const {
    const auto found = _colors.find(name);
    return found == _colors.end() ? Color{} : found->second;
}

void Material::SetColor(std::string_view name, Color value) {
    _colors[std::string(name)] = value;
    Summarise();
}

void Material::Summarise() {
    _tint = GetColor("_Color") * GetColor("_TintColor");
    // A progress of 0.5 scales alpha by 0.675; one never set reads as 0 and leaves alpha alone.
    _tint.a *= Lerp(1.0f, kSeeThroughAlpha, GetFloat("_Progress"));
    _desaturation = Clamp01(GetFloat("_DesaturationValue"));
}

} // namespace brumvale::engine
