#include "gameplay/rewards/rising_lines.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace brumvale::rising_lines {
namespace {

using engine::Rect;
using engine::Vec2;

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

bool Within(const Rect& inner, const Rect& outer) {
    return inner.Intersection(outer) == inner;
}

/// The least move of `box` that takes it just clear of `other` in the direction `way` (up, down, left or
/// right).
Vec2 MoveClearOf(const Rect& box, const Rect& other, int way) {
    const std::array moves{
        Vec2(0.0f, other.max.y + kGap - box.min.y), Vec2(0.0f, other.min.y - kGap - box.max.y),
        Vec2(other.min.x - kGap - box.max.x, 0.0f), Vec2(other.max.x + kGap - box.min.x, 0.0f)};
    return moves.at(static_cast<size_t>(way));
}

/// Pushes `box` one way past whatever it covers, until it covers nothing; null if that takes it too far.
std::optional<Vec2> MoveAside(const Rect& box, int way, std::span<const Rect> taken, const Rect& screen) {
    Vec2 move(0.0f);
    // Each push takes it past one more rectangle.
    for (size_t push = 0; push <= taken.size(); ++push) {
        const Rect moved = Moved(box, move);
        const auto covered =
            std::ranges::find_if(taken, [&](const Rect& other) { return other.Overlaps(moved); });
        if (covered == taken.end()) {
            // A line that sets off at the very edge may stand a hair beyond it, but is moved no farther.
            return Within(moved, screen.Union(box)) ? std::optional(move) : std::nullopt;
        }
        move += MoveClearOf(moved, *covered, way);
        if (engine::Length(move) > kMostAside) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

Vec2 MoveClearOfHud(const Rect& path, std::span<const HudPart> parts) {
    Vec2 move(0.0f);
    // How far the line must go along one axis, one way, to clear the parts that lie across it.
    const auto needed = [&](int along, float way) {
        const Rect moved = Moved(path, move);
        const int across = 1 - along;
        float most = 0.0f;
        for (const HudPart& part : parts) {
            const bool inTheWay = part.way[along] == way && !part.rect.empty() &&
                                  moved.min[across] < part.rect.max[across] &&
                                  moved.max[across] > part.rect.min[across];
            if (inTheWay) {
                most = std::max(most, way > 0 ? part.rect.max[along] + kGap - moved.min[along]
                                              : moved.max[along] - (part.rect.min[along] - kGap));
            }
        }
        return most;
    };
    // Sideways, then up or down, then sideways again, for a line that the move up or down brings beside a
    // side button. Between a button below it and a counter above it, it keeps clear of the button.
    for (const int along : {0, 1, 0}) {
        const float forward = needed(along, 1.0f);
        move[along] += forward > 0.0f ? forward : -needed(along, -1.0f);
    }
    return move;
}

std::vector<Vec2> SpreadLines(std::span<const Line> lines, std::span<const HudPart> hud, const Rect& screen) {
    std::vector<size_t> order(lines.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, {}, [&](size_t index) {
        const Line& line = lines[index];
        const bool aside = line.aside != Vec2(0.0f);
        return engine::Length(line.box.center() - line.start) + (aside ? kStickiness : 0.0f);
    });
    std::vector<Vec2> asides(lines.size(), Vec2(0.0f));
    std::vector<Rect> taken;
    for (const HudPart& part : hud) {
        taken.push_back(part.rect);
    }
    for (const size_t index : order) {
        const Rect& box = lines[index].box;
        const auto clearAt = [&](Vec2 move) {
            const Rect moved = Moved(box, move);
            return std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(moved); });
        };
        const Vec2 before = lines[index].aside;
        std::optional<Vec2> best;
        if (clearAt(Vec2(0.0f))) {
            best = Vec2(0.0f);
        } else if (engine::Length(before) <= kMostAside && Within(Moved(box, before), screen.Union(box)) &&
                   clearAt(before)) {
            best = before;
        }
        const bool settled = best.has_value();
        constexpr int kWays = 4;
        for (int way = 0; !settled && way < kWays; ++way) {
            const std::optional<Vec2> move = MoveAside(box, way, taken, screen);
            if (move && (!best || engine::Length(*move) < engine::Length(*best))) {
                best = move;
            }
        }
        asides[index] = best.value_or(Vec2(0.0f));
        taken.push_back(Moved(box, asides[index]));
    }
    return asides;
}

} // namespace brumvale::rising_lines
