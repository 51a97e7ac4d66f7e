#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace brumvale::engine {
namespace {

/// The heuristic's grain: the cost of each choice of split is reckoned tile by tile.
constexpr float kTileSide = 32.0f;
/// Copying a pixel of the base into the picture, against painting a pixel of a shape.
constexpr double kCopyCost = 0.5;
/// Splits weighed in a frame besides the one in use and none: before that many of the largest changes.
constexpr size_t kSplitsWeighed = 6;
/// Frames a split is kept before the splits are weighed again.
constexpr int kWeighedOnceIn = 4;
/// How much of what a better split saved in a frame is still counted a frame later.
constexpr double kRegretKept = 0.98;
/// Rectangles that leave fewer pixels than this between them are joined at once.
constexpr float kCloseArea = 32.0f * 32.0f;
/// Beyond this many changed boxes, they are gathered on a grid before they are joined.
constexpr size_t kMostBoxesJoined = 64;
/// The side of the first such grid's cells, in pixels.
constexpr float kFirstGridSide = 16.0f;
/// A layer whose rectangles would cover this much of it is painted whole.
constexpr double kWholeShare = 0.6;
/// The same for the picture over a kept base, where most of what is painted is the base copied in. When the
/// camera moves, what does not move with the field, as the buttons along the screen's edges, is copied
/// again where it stood and painted where it stands.
constexpr double kWholeShareOverBase = 0.9;

float Area(const Rect& rect) {
    return rect.empty() ? 0.0f : rect.width() * rect.height();
}

/// Out to whole pixels, and within `bounds`.
Rect Outward(const Rect& rect, const Rect& bounds) {
    return Rect{{std::floor(rect.min.x), std::floor(rect.min.y)},
                {std::ceil(rect.max.x), std::ceil(rect.max.y)}}
        .Intersection(bounds);
}

double AreaOf(const std::vector<Rect>& rects) {
    double area = 0.0;
    for (const Rect& rect : rects) {
        area += Area(rect);
    }
    return area;
}

/// The tiles that rectangles touch, and how much of each the shapes below and above splits cover.
class Tiles {
public:
    Tiles(Vec2 size, size_t layers)
        : _columns(static_cast<int>(std::ceil(size.x / kTileSide))),
          _rows(static_cast<int>(std::ceil(size.y / kTileSide))), _covered(layers * Count(), 0.0f) {}

    size_t Count() const { return static_cast<size_t>(_columns) * _rows; }

    template <class Each>
    void ForTiles(const Rect& rect, Each&& each) const {
        const int left = std::max(0, static_cast<int>(rect.min.x / kTileSide));
        const int right = std::min(_columns - 1, static_cast<int>(rect.max.x / kTileSide));
        const int bottom = std::max(0, static_cast<int>(rect.min.y / kTileSide));
        const int top = std::min(_rows - 1, static_cast<int>(rect.max.y / kTileSide));
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) {
                const Rect tile = Rect::FromCorner(Vec2(column, row) * kTileSide, Vec2(kTileSide));
                each(static_cast<size_t>(row) * _columns + column, tile);
            }
        }
    }

    void Cover(size_t layer, const Rect& rect) {
        ForTiles(rect, [&](size_t tile, const Rect& box) {
            _covered[layer * Count() + tile] += Area(box.Intersection(rect));
        });
    }
    float Covered(size_t layer, size_t tile) const { return _covered[layer * Count() + tile]; }

private:
    int _columns;
    int _rows;
    std::vector<float> _covered;
};

/// The cells of a grid of this side, from the corner of `bounds`, that rectangles touch, as rectangles: the
/// cells of a row in runs, and runs of the same cells in rows that follow one another as one.
std::vector<Rect> OnGrid(const std::vector<Rect>& rects, const Rect& bounds, float side) {
    const int columns = static_cast<int>(std::ceil(bounds.width() / side));
    const int rows = static_cast<int>(std::ceil(bounds.height() / side));
    std::vector<bool> touched(static_cast<size_t>(columns) * rows, false);
    const auto cell = [&](float at, float from, int count) {
        return std::clamp(static_cast<int>(std::floor((at - from) / side)), 0, count - 1);
    };
    for (const Rect& rect : rects) {
        const int left = cell(rect.min.x, bounds.min.x, columns);
        const int right = cell(std::nextafter(rect.max.x, rect.min.x), bounds.min.x, columns);
        const int bottom = cell(rect.min.y, bounds.min.y, rows);
        const int top = cell(std::nextafter(rect.max.y, rect.min.y), bounds.min.y, rows);
        for (int row = bottom; row <= top; ++row) {
            std::fill_n(touched.begin() + static_cast<std::ptrdiff_t>(row) * columns + left, right - left + 1,
                        true);
        }
    }
    // Each run open in the row below, by its first and its end column, with the row it began in.
    struct Run {
        int first;
        int end;
        int fromRow;
    };
    std::vector<Rect> cells;
    const auto close = [&](const Run& run, int endRow) {
        const Vec2 min =
            bounds.min + Vec2(static_cast<float>(run.first), static_cast<float>(run.fromRow)) * side;
        const Vec2 max = bounds.min + Vec2(static_cast<float>(run.end), static_cast<float>(endRow)) * side;
        cells.push_back(Rect{min, max}.Intersection(bounds));
    };
    std::vector<Run> open;
    for (int row = 0; row <= rows; ++row) {
        std::vector<Run> runs;
        for (int column = 0; row < rows && column < columns; ++column) {
            if (!touched[static_cast<size_t>(row) * columns + column]) {
                continue;
            }
            if (runs.empty() || runs.back().end != column) {
                runs.push_back({column, column + 1, row});
            } else {
                ++runs.back().end;
            }
        }
        for (const Run& run : open) {
            const auto same = std::ranges::find_if(
                runs, [&](const Run& next) { return next.first == run.first && next.end == run.end; });
            if (same == runs.end()) {
                close(run, row);
            } else {
                same->fromRow = run.fromRow;
            }
        }
        open = std::move(runs);
    }
    return cells;
}

} // namespace

std::vector<Rect> JoinRects(std::vector<Rect> rects, const Rect& bounds, size_t most) {
    for (Rect& rect : rects) {
        rect = Outward(rect, bounds);
    }
    std::erase_if(rects, [](const Rect& rect) { return rect.empty(); });
    // Many boxes, as those of the buttons that a moved camera leaves on the screen, are first gathered on
    // a grid, ever coarser, so that boxes far apart stay apart.
    for (float side = kFirstGridSide; rects.size() > kMostBoxesJoined; side *= 2.0f) {
        rects = OnGrid(rects, bounds, side);
    }
    // Joins the pair that wastes least, as long as one overlaps or wastes little, or there are too many.
    while (rects.size() > 1) {
        size_t bestA = 0;
        size_t bestB = 0;
        float bestWaste = std::numeric_limits<float>::max();
        bool overlapping = false;
        for (size_t a = 0; a < rects.size(); ++a) {
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const bool overlap = rects[a].Overlaps(rects[b]);
                const float waste = Area(rects[a].Union(rects[b])) - Area(rects[a]) - Area(rects[b]);
                if ((overlap && !overlapping) || (overlap == overlapping && waste < bestWaste)) {
                    overlapping = overlap;
                    bestWaste = waste;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        if (!overlapping && bestWaste > kCloseArea && rects.size() <= most) {
            break;
        }
        rects[bestA] = rects[bestA].Union(rects[bestB]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
    return rects;
}

namespace {

/// What a picture moved by `moved` within `target` brings into view: at most a band along one side and one
/// along the other.
std::vector<Rect> BandsInView(const Rect& target, Vec2 moved) {
    std::vector<Rect> bands;
    const Rect kept = target.Intersection(Rect{target.min + moved, target.max + moved});
    if (kept.empty()) {
        return {target};
    }
    if (kept.min.x > target.min.x) {
        bands.push_back(Rect{target.min, {kept.min.x, target.max.y}});
    }
    if (kept.max.x < target.max.x) {
        bands.push_back(Rect{{kept.max.x, target.min.y}, target.max});
    }
    if (kept.min.y > target.min.y) {
        bands.push_back(Rect{{kept.min.x, target.min.y}, {kept.max.x, kept.min.y}});
    }
    if (kept.max.y < target.max.y) {
        bands.push_back(Rect{{kept.min.x, kept.max.y}, {kept.max.x, target.max.y}});
    }
    return bands;
}

} // namespace

const Damage::Frame& Damage::Next(std::span<const ShapeMark> shapes, Vec2 targetSize, std::uint64_t frameKey,
                                  bool whole, Vec2 moved) {
    whole = whole || targetSize != _targetSize || frameKey != _frameKey || _last.empty();
    _targetSize = targetSize;
    _frameKey = frameKey;
    const Rect target{Vec2(0.0f), targetSize};
    const std::vector<Rect> bands = moved == Vec2(0.0f) ? std::vector<Rect>{} : BandsInView(target, moved);
    for (ShapeMark& shape : _last) {
        shape.bounds = Rect{shape.bounds.min + moved, shape.bounds.max + moved};
    }
    Match(_last, shapes);

    // The split follows the shapes it lay between. The changed shapes between the last of the base that is
    // still drawn and the first of the rest stand on either side of it as many as stood before.
    size_t gapStart = 0;
    size_t gapEnd = shapes.size();
    size_t baseAfterLastKept = _lastSplit;
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (_matches[i] < 0) {
            continue;
        }
        const auto before = static_cast<size_t>(_matches[i]);
        if (before < _lastSplit) {
            gapStart = i + 1;
            baseAfterLastKept = _lastSplit - before - 1;
        } else {
            gapEnd = i;
            break;
        }
    }
    size_t split = gapStart + std::min(gapEnd - gapStart, baseAfterLastKept);

    // The shapes that changed, by where they stand in this frame, with their boxes, and those of them that
    // were or are in the base.
    std::vector<size_t> changed;
    std::vector<Rect> changedBounds;
    std::vector<Rect> base;
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (_matches[i] < 0) {
            changed.push_back(i);
            changedBounds.push_back(shapes[i].bounds);
            if (i < split) {
                base.push_back(shapes[i].bounds);
            }
        }
    }
    const std::vector<size_t> places = PlacesOfUnmatched();
    for (size_t j = 0, k = 0; j < _last.size(); ++j) {
        if (!_lastMatched[j]) {
            changed.push_back(places[k++]);
            changedBounds.push_back(_last[j].bounds);
            if (j < _lastSplit) {
                base.push_back(_last[j].bounds);
            }
        }
    }

    // The splits are weighed once in a few frames, as if each frame between had been the same.
    if (_layers && !whole && !changed.empty() && ++_framesUnweighed >= kWeighedOnceIn) {
        _framesUnweighed = 0;
        const std::vector<Option> options = Weigh(shapes, changed, changedBounds, split);
        const Option best = *std::ranges::min_element(options, {}, &Option::cost);
        _regret = _regret * std::pow(kRegretKept, kWeighedOnceIn) +
                  kWeighedOnceIn * (options.front().cost - best.cost);
        if (best.split != split && _regret > WholeCost(shapes, best.split)) {
            split = best.split;
            whole = true;
        }
    }
    _frame = Frame{.whole = whole, .split = split};
    if (whole) {
        _regret = 0.0;
    } else {
        // What comes into view is new in both layers.
        base.insert(base.end(), bands.begin(), bands.end());
        changedBounds.insert(changedBounds.end(), bands.begin(), bands.end());
        _frame.base = JoinRects(base, target, kMostRects);
        _frame.picture = JoinRects(changedBounds, target, kMostRects);
        if (AreaOf(_frame.picture) > (split > 0 ? kWholeShareOverBase : kWholeShare) * Area(target)) {
            _frame.picture = {target};
        }
        if (AreaOf(_frame.base) > kWholeShare * Area(target)) {
            _frame.base = {target};
        }
    }
    _last.assign(shapes.begin(), shapes.end());
    _lastSplit = split;
    return _frame;
}

void Damage::Match(std::span<const ShapeMark> before, std::span<const ShapeMark> now) {
    // Each shape of this frame is offered the first shape of the same key before it that no other took;
    // the longest run of offers in rising order is what stayed.
    std::vector<std::pair<std::uint64_t, int>> sorted;
    sorted.reserve(before.size());
    for (size_t j = 0; j < before.size(); ++j) {
        sorted.emplace_back(before[j].key, static_cast<int>(j));
    }
    std::ranges::sort(sorted);
    std::vector<int> taken(sorted.size(), 0);
    std::vector<int> offers(now.size(), -1);
    for (size_t i = 0; i < now.size(); ++i) {
        const auto first = std::ranges::lower_bound(sorted, std::pair(now[i].key, -1));
        const auto start = static_cast<size_t>(first - sorted.begin());
        const size_t at = start + static_cast<size_t>(start < taken.size() ? taken[start] : 0);
        if (at < sorted.size() && sorted[at].first == now[i].key) {
            offers[i] = sorted[at].second;
            ++taken[start];
        }
    }
    // The longest rising run, by the usual patience sort: `ends[n]` is the shape that ends the best run of
    // n + 1 found so far.
    std::vector<size_t> ends;
    std::vector<int> previous(now.size(), -1);
    for (size_t i = 0; i < now.size(); ++i) {
        if (offers[i] < 0) {
            continue;
        }
        const auto place = std::ranges::lower_bound(ends, offers[i], {}, [&](size_t e) { return offers[e]; });
        if (place != ends.begin()) {
            previous[i] = static_cast<int>(*(place - 1));
        }
        if (place == ends.end()) {
            ends.push_back(i);
        } else {
            *place = i;
        }
    }
    _matches.assign(now.size(), -1);
    _lastMatched.assign(before.size(), false);
    for (int i = ends.empty() ? -1 : static_cast<int>(ends.back()); i >= 0; i = previous[i]) {
        _matches[i] = offers[i];
        _lastMatched[offers[i]] = true;
    }
}

std::vector<size_t> Damage::PlacesOfUnmatched() const {
    // An unmatched shape of the last frame stands after the shapes of this frame that were matched to
    // shapes before it.
    std::vector<size_t> places;
    size_t now = 0;
    for (size_t j = 0; j < _last.size(); ++j) {
        if (_lastMatched[j]) {
            while (_matches[now] != static_cast<int>(j)) {
                ++now;
            }
            ++now;
        } else {
            places.push_back(now);
        }
    }
    return places;
}

std::vector<Damage::Option> Damage::Weigh(std::span<const ShapeMark> shapes,
                                          const std::vector<size_t>& changed,
                                          const std::vector<Rect>& changedBounds, size_t current) const {
    // The splits weighed: the one in use, none, and those before the largest changes.
    std::vector<size_t> splits{current, 0};
    std::vector<size_t> bySize(changed.size());
    for (size_t i = 0; i < bySize.size(); ++i) {
        bySize[i] = i;
    }
    std::ranges::sort(bySize, std::greater{}, [&](size_t i) { return Area(changedBounds[i]); });
    for (size_t i = 0; i < bySize.size() && splits.size() < kSplitsWeighed + 2; ++i) {
        if (std::ranges::find(splits, changed[bySize[i]]) == splits.end()) {
            splits.push_back(changed[bySize[i]]);
        }
    }
    std::vector<size_t> sortedSplits = splits;
    std::ranges::sort(sortedSplits);

    // The shapes between two splits in turn make a layer of the tiles.
    Tiles tiles(_targetSize, sortedSplits.size() + 1);
    for (size_t i = 0, layer = 0; i < shapes.size(); ++i) {
        while (layer < sortedSplits.size() && sortedSplits[layer] <= i) {
            ++layer;
        }
        tiles.Cover(layer, shapes[i].bounds);
    }
    std::vector<bool> changedTile(tiles.Count(), false);
    for (const Rect& bounds : changedBounds) {
        tiles.ForTiles(bounds, [&](size_t tile, const Rect&) { changedTile[tile] = true; });
    }

    std::vector<Option> options;
    for (const size_t split : splits) {
        const size_t splitLayer =
            static_cast<size_t>(std::ranges::find(sortedSplits, split) - sortedSplits.begin());
        std::vector<bool> baseTile(tiles.Count(), false);
        for (size_t i = 0; i < changed.size(); ++i) {
            if (changed[i] < split) {
                tiles.ForTiles(changedBounds[i], [&](size_t tile, const Rect&) { baseTile[tile] = true; });
            }
        }
        double cost = 0.0;
        for (size_t tile = 0; tile < tiles.Count(); ++tile) {
            for (size_t layer = 0; layer <= sortedSplits.size(); ++layer) {
                const bool inBase = layer <= splitLayer && split > 0;
                if (inBase ? baseTile[tile] : changedTile[tile]) {
                    cost += tiles.Covered(layer, tile);
                }
            }
            if (split > 0 && changedTile[tile]) {
                cost += kCopyCost * kTileSide * kTileSide;
            }
        }
        options.push_back({split, cost});
    }
    return options;
}

double Damage::WholeCost(std::span<const ShapeMark> shapes, size_t split) const {
    double cost = split > 0 ? kCopyCost * Area({Vec2(0.0f), _targetSize}) : 0.0;
    for (const ShapeMark& shape : shapes) {
        cost += Area(shape.bounds);
    }
    return cost;
}

} // namespace brumvale::engine
