#pragma once

#include "engine/core/align.h"
#include "engine/core/math.h"

namespace brumvale::engine {

/// How a text is set. Lengths are canvas units.
struct TextStyle {
    float size = 24.0f;
    /// When above 0, a text that is short of room shrinks, down to this size.
    float minSize = 0.0f;
    /// Whether lines also break where the width runs out, and not only at '\n'.
    bool wrap = false;
    Align align = Align::Center;
    Align verticalAlign = Align::Center;
    /// From one baseline to the next, in font sizes.
    float lineHeight = 1.25f;
    /// How much the strokes are thickened on each side, in font sizes; the typeface alone is rather light.
    float boldness = 0.018f;
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Hex(0x000000);
    /// No shadow when zero; y is up, so a shadow below has a negative one.
    Vec2 shadowOffset{0.0f};
    Color shadowColor = Color::Hex(0x000000, 0.35f);
    /// Whether `<color=#rrggbb[aa]>` or `<color=name>` ... `</color>` colour the text. Switch it off for what
    /// players wrote.
    bool colorTags = true;

    bool operator==(const TextStyle&) const = default;
};

} // namespace brumvale::engine
