#pragma once

#include "engine/core/math.h"

#include <span>
#include <vector>

/// How the rising reward lines keep clear of the HUD and of one another. Rectangles and points are in screen
/// pixels, with y growing upward.
namespace brumvale::rising_lines {

/// Between a line and what it keeps clear of.
inline constexpr float kGap = 4.0f;
/// How much nearer to its start than others a line that stands aside must be before it takes back its place,
/// so that two lines as near to theirs do not change places every frame.
inline constexpr float kStickiness = 8.0f;
/// The farthest that a line moves aside for others, about two lines' height, so that it still reads as
/// rising from its object.
inline constexpr float kMostAside = 64.0f;

/// A part of the HUD, and the way that a line moves to clear it: up from the buttons along the bottom, down
/// from the counters along the top, right from the buttons down the left side.
struct HudPart {
    engine::Rect rect;
    /// Up, down, left or right, of length 1.
    engine::Vec2 way;
};

/// How far a line whose rise sweeps over `path` must move so as to rise wholly beyond each part that lies
/// across its way: a line that starts over or under a bottom button sets off above it, and one that would
/// rise into a counter or a side button sets off below or beside it. Zero when it is clear of them all.
engine::Vec2 MoveClearOfHud(const engine::Rect& path, std::span<const HudPart> parts);

struct Line {
    /// Where it is drawn, without standing aside.
    engine::Rect box;
    /// The middle of the box as the line set off.
    engine::Vec2 start;
    /// How far it stood aside in the last frame.
    engine::Vec2 aside{0.0f};
};

/// How far each line stands aside so that none covers another or a part of the HUD. The nearer a line still
/// is to where it set off, the more it keeps its place: the others move up, down or sideways, each by the
/// least that clears it, by no more than kMostAside and not off `screen`. A line that cannot be cleared so
/// stays put.
std::vector<engine::Vec2> SpreadLines(std::span<const Line> lines, std::span<const HudPart> hud,
                                      const engine::Rect& screen);

} // namespace brumvale::rising_lines
