/*
 * Paints a tree of nodes into a bitmap with Cairo. Paint sets up a scaled context, and Draw then
 * places each node and draws it either directly or, when it has an effect, through layers that
 * DrawWithEffects puts together. Node lengths are in user units while blurs, growth and layer
 * offsets are in pixels, so PixelsPerUnit links the two. Draw saves and restores the context
 * around each node, which lets the helpers change its matrix, source and operator.
 */
#include "artgen/pictures/flat/painter.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <map>

#include "artgen/pictures/flat/shapes.h"
#include "artgen/pictures/solid/model_builder.h"
#include "artgen/pictures/solid/renderer.h"

namespace brumvale::artgen {
namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

constexpr Color kWhite{1, 1, 1, 1};

/// The box around a shape, over which its gradients run.
struct Bounds {
    glm::dvec2 low;
    glm::dvec2 high;

    glm::dvec2 centre() const { return (low + high) / 2.0; }
    // Kept above zero because SetPaint divides by it, and a level line has no height.
    glm::dvec2 half() const { return glm::max((high - low) / 2.0, 1e-3); }
};

void Draw(cairo_t* context, const Node& node);

void DrawChildren(cairo_t* context, const Node& node) {
    for (const Node& child : node.children) {
        At(child.where, [&] { Draw(context, child); });
    }
}

/// Stops are colours, spread evenly, or pairs of a position and a colour.
void AddStops(cairo_pattern_t* gradient, const Value::List& items, std::size_t first) {
    for (std::size_t i = first; i < items.size(); ++i) {
        const bool placed = items[i].Is<Value::List>();
        // Three colours land at 0, 0.5 and 1; the lower limit of 1 puts a single colour at 0
        // instead of dividing by zero.
        const double even =
            static_cast<double>(i - first) / std::max<std::size_t>(items.size() - first - 1, 1);
        const Color color = (placed ? items[i].Item(1) : items[i]).AsColor();
        cairo_pattern_add_color_stop_rgba(gradient, placed ? items[i].Item(0).AsNumber() : even, color.r,
                                          color.g, color.b, color.a);
    }
}

void SetPaint(cairo_t* context, const Value& paint, const Bounds& bounds) {
    if (!paint.Is<Value::List>()) {
        const Color color = paint.AsColor();
        cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
        return;
    }
    // A list that does not begin with a word is a plain run of stops, painted from top to bottom
    // at 90 degrees.
    const std::string kind = paint.Item(0).Is<std::string>() ? paint.Item(0).AsText() : "";
    const double angle = glm::radians(kind == "linear" ? paint.Item(1).AsNumber() : 90.0);
    const glm::dvec2 axis(std::cos(angle), std::sin(angle));
    // Stretches the axis until its ends line up with the corners of the box from -1 to 1: at 45
    // degrees the end is (1, 1), at 90 degrees (0, 1).
    const glm::dvec2 end = axis * (std::abs(axis.x) + std::abs(axis.y));
    const Pattern gradient(kind == "radial" ? cairo_pattern_create_radial(0, 0, 0, 0, 0, 1)
                                            : cairo_pattern_create_linear(-end.x, -end.y, end.x, end.y),
                           cairo_pattern_destroy);
    AddStops(gradient.get(), paint.AsList(), kind == "linear" ? 2 : kind == "radial" ? 1 : 0);
    cairo_matrix_t toUnitBox;
    // A pattern matrix leads from user space to the pattern, so it scales by the inverse, and the
    // translation below takes effect first. With bounds from 10 to 30, x = 30 becomes (30 - 20) /
    // 10 = 1.
    cairo_matrix_init_scale(&toUnitBox, 1 / bounds.half().x, 1 / bounds.half().y);
    cairo_matrix_translate(&toUnitBox, -bounds.centre().x, -bounds.centre().y);
    cairo_pattern_set_matrix(gradient.get(), &toUnitBox);
    cairo_set_source(context, gradient.get());
}

float PixelsPerUnit(cairo_t* context) {
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    // The root of the determinant ignores turns and mirroring and averages uneven scales: 4 by 1
    // counts as 2.
    return static_cast<float>(std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx)));
}

/// What `draw` paints, on a clear bitmap as large as the context's own.
template <class Drawing>
Bitmap OnOwnLayer(cairo_t* context, Drawing draw) {
    cairo_surface_t* target = cairo_get_target(context);
    Bitmap layer({cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)});
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    const Context inner = DrawInto(layer);
    // With the same size and matrix, a layer pixel matches the target pixel at the same position.
    // The clip is not carried over; it takes effect when the layer is painted back.
    cairo_set_matrix(inner.get(), &matrix);
    draw(inner.get());
    return layer;
}

void PaintLayer(cairo_t* context, const Bitmap& layer, glm::vec2 offset = {}, float alpha = 1) {
    cairo_save(context);
    // Layers are already in target pixels, so the node's matrix must not apply again. The restore
    // below also drops the source, which only borrows the layer's memory.
    cairo_identity_matrix(context);
    SetSource(context, layer, offset);
    cairo_paint_with_alpha(context, alpha);
    cairo_restore(context);
}

/// Paints `mask` as the shadow (dx, dy, blur, colour).
void PaintShadow(cairo_t* context, Mask mask, const Value& shadow) {
    // Blur and offset are turned into pixels here: at scale 2 a dx of 3 moves the shadow by 6. The
    // offset does not turn with the node, so shadows fall the same way whatever its rotation.
    const float scale = PixelsPerUnit(context);
    Blur(mask, shadow.Item(2).AsFloat() * scale);
    PaintLayer(context, Colorize(mask, shadow.Item(3).AsColor()), ToPair(shadow) * scale);
}

void DrawInset(cairo_t* context, const Node& shape) {
    Mask outside = AlphaOf(OnOwnLayer(context, [&](cairo_t* layer) {
        TraceShape(layer, shape);
        cairo_fill(layer);
    }));
    // The inverted cover is everything around the shape. Blurred, it spills inwards over the edge,
    // and the clip set by DrawShape hides the rest.
    std::ranges::transform(outside.cells, outside.cells.begin(), [](float cover) { return 1 - cover; });
    PaintShadow(context, std::move(outside), shape.Get("inset"));
}

/// A sheen on the upper half: the shape itself, smaller and squashed.
void DrawGloss(cairo_t* context, const Node& shape, const Bounds& bounds) {
    const glm::dvec2 half = bounds.half();
    // For a box of 100 by 50 the margin is 4, the width shrinks to 0.88 and the height to 22, so
    // the sheen runs from 4 to 26 below the top. The changed matrix lasts until DrawShape restores
    // the context.
    const double margin = std::min(half.x, half.y) * 0.16;
    const float strength = shape.Number("gloss");
    cairo_translate(context, bounds.centre().x, bounds.low.y + margin);
    cairo_scale(context, 1 - 1.5 * margin / half.x, 0.44);
    cairo_translate(context, -bounds.centre().x, -bounds.low.y);
    TraceShape(context, shape);
    SetPaint(context, Value::List{Color(1, 1, 1, strength), Color(1, 1, 1, strength * 0.25f)}, bounds);
    cairo_fill(context);
}

void Stroke(cairo_t* context, const Node& shape, const Bounds& bounds) {
    if (!shape.Has("stroke")) {
        return;
    }
    TraceShape(context, shape);
    SetPaint(context, shape.Get("stroke"), bounds);
    cairo_set_line_width(context, shape.Number("width", 1));
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context,
                       shape.Text("cap", "round") == "round" ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    if (shape.Has("dash")) {
        const glm::dvec2 dash = shape.Pair("dash", {});
        const double lengths[] = {dash.x, dash.y};
        cairo_set_dash(context, lengths, 2, 0);
    }
    cairo_stroke(context);
}

void DrawShape(cairo_t* context, const Node& shape) {
    TraceShape(context, shape);
    Bounds bounds;
    // Measured on the bare path, so the line width does not stretch the gradients.
    cairo_path_extents(context, &bounds.low.x, &bounds.low.y, &bounds.high.x, &bounds.high.y);
    // A text's stroke goes under its fill, where it does not eat into the letters.
    const bool strokeFirst = shape.kind == "text";
    if (strokeFirst) {
        Stroke(context, shape, bounds);
        // Stroking used up the path, and the fill and the clip below need it again.
        TraceShape(context, shape);
    }
    // A shape with neither fill, stroke nor children is painted white. One with only children
    // stays unfilled and serves as their clip.
    if (shape.Has("fill") || (!shape.Has("stroke") && shape.children.empty())) {
        SetPaint(context, shape.Has("fill") ? shape.Get("fill") : Value(kWhite), bounds);
        cairo_fill_preserve(context);
    }
    cairo_save(context);
    cairo_clip(context);
    DrawChildren(context, shape);
    if (shape.Has("inset")) {
        DrawInset(context, shape);
    }
    if (shape.Has("gloss")) {
        DrawGloss(context, shape, bounds);
    }
    cairo_restore(context);
    // Comes after the restore because a stroke straddles the path, and the clip would cut off its
    // outer half.
    if (!strokeFirst) {
        Stroke(context, shape, bounds);
    }
}

void DrawModel(cairo_t* context, const Node& node) {
    const Mesh mesh = BuildModel(node);
    float zoom = node.Number("zoom", 1);
    glm::vec2 centre(0);
    if (node.Has("fit")) {
        const Extent extent = ScreenExtent(mesh);
        // The smaller ratio lets the whole model fit: an extent of 50 by 200 in a box of 100 by
        // 100 gives 2 and 0.5, so zoom is 0.5. A "fit" replaces any "zoom", and the minimum extent
        // of 1 avoids dividing by zero.
        const glm::vec2 ratio = node.Pair("fit", {}) / glm::max(extent.high - extent.low, 1.0f);
        zoom = std::min(ratio.x, ratio.y);
        centre = (extent.low + extent.high) / 2.0f;
    }
    const float scale = PixelsPerUnit(context);
    const PlacedBitmap image =
        Render(mesh, {.scale = scale * zoom, .groundShadow = node.Flag("floor", true)});
    // The image is rendered at the target's resolution, so undoing the scale maps its pixels one
    // to one. The centre is rounded to whole pixels for the same reason.
    cairo_scale(context, 1 / scale, 1 / scale);
    SetSource(context, image.bitmap, glm::vec2(image.corner) - glm::round(centre * scale * zoom));
    cairo_paint(context);
}

void DrawContent(cairo_t* context, const Node& node) {
    if (node.kind == "group") {
        DrawChildren(context, node);
    } else if (node.kind == "ground") {
        // The steps are the columns of the matrix, so the cell (2, 1) lands at 2 * kStepX +
        // kStepY.
        const cairo_matrix_t cellsToScreen{kStepX.x, kStepX.y, kStepY.x, kStepY.y, 0, 0};
        cairo_transform(context, &cellsToScreen);
        DrawChildren(context, node);
    } else if (node.kind == "model") {
        DrawModel(context, node);
    } else if (node.kind == "emoji") {
        DrawEmoji(context, node);
    } else {
        DrawShape(context, node);
    }
}

cairo_operator_t BlendMode(const Node& node) {
    static const std::map<std::string, cairo_operator_t> kModes{{"over", CAIRO_OPERATOR_OVER},
                                                                {"erase", CAIRO_OPERATOR_DEST_OUT},
                                                                {"atop", CAIRO_OPERATOR_ATOP},
                                                                {"add", CAIRO_OPERATOR_ADD},
                                                                {"multiply", CAIRO_OPERATOR_MULTIPLY}};
    // A node without "blend" gets "over", while an unknown name throws.
    const auto found = kModes.find(node.Text("blend", "over"));
    if (found == kModes.end()) {
        throw ValueError("unknown blend " + node.Text("blend", ""));
    }
    return found->second;
}

void DrawWithEffects(cairo_t* context, const Node& node) {
    const float scale = PixelsPerUnit(context);
    Bitmap content = OnOwnLayer(context, [&](cairo_t* layer) {
        DrawContent(layer, node);
        if (node.Has("tint")) {
            SetPaint(layer, node.Get("tint").AsColor(), {});
            // Atop keeps the content's alpha, so the tint colours only what is already painted.
            cairo_set_operator(layer, CAIRO_OPERATOR_ATOP);
            cairo_paint(layer);
        }
    });
    if (node.Has("blur")) {
        Blur(content, node.Number("blur") * scale);
    }
    const Bitmap result = OnOwnLayer(context, [&](cairo_t* layer) {
        const Value* outline = node.Find("outline");
        // The shape includes the outline, so shadow and glow begin at its outer edge. It is taken
        // after the blur and follows the softened content.
        const Mask shape =
            outline ? Grow(AlphaOf(content), outline->Item(0).AsFloat() * scale) : AlphaOf(content);
        if (const Value* shadow = node.Find("shadow")) {
            PaintShadow(layer, shape, *shadow);
        }
        if (const Value* glow = node.Find("glow")) {
            // A glow is a shadow without an offset, cast by a slightly larger shape: a glow of 8
            // at scale 2 is grown by 4 pixels and blurred by 16.
            const Value halo = Value::List{0.0, 0.0, glow->Item(0), glow->Item(1)};
            PaintShadow(layer, Grow(shape, glow->Item(0).AsFloat() * scale / 4), halo);
        }
        if (outline) {
            PaintLayer(layer, Colorize(shape, outline->Item(1).AsColor()));
        }
        PaintLayer(layer, content);
    });
    // Blend and alpha apply once to the finished layer, so overlapping parts of the node do not
    // show through each other.
    cairo_set_operator(context, BlendMode(node));
    PaintLayer(context, result, {}, node.Number("alpha", 1));
}

void Place(cairo_t* context, const Node& node) {
    const glm::vec2 at = node.Pair("at", {});
    const glm::vec2 scale = node.Pair("scale", {1, 1});
    // Points pass through these steps in reverse order: matrix, scale, turn, then move. With at
    // (10, 0), turn 90 and scale 2, the point (1, 0) goes to (2, 0), (0, 2) and finally (10, 2).
    cairo_translate(context, at.x, at.y);
    cairo_rotate(context, glm::radians(node.Number("turn", 0)));
    cairo_scale(context, scale.x, scale.y);
    if (const Value* matrix = node.Find("matrix")) {
        const auto item = [&](int index) { return matrix->Item(index).AsNumber(); };
        const cairo_matrix_t transform{item(0), item(1), item(2), item(3), 0, 0};
        cairo_transform(context, &transform);
    }
}

void Draw(cairo_t* context, const Node& node) {
    // The presence of one of these keys is enough, even an alpha of 1. An effect handled in
    // DrawWithEffects must be listed here, or a node with that effect alone would bypass it.
    static constexpr std::string_view kEffects[] = {"alpha", "shadow", "glow", "outline",
                                                    "blur",  "blend",  "tint"};
    cairo_save(context);
    Place(context, node);
    if (std::ranges::any_of(kEffects, [&](std::string_view effect) { return node.Has(effect); })) {
        DrawWithEffects(context, node);
    } else {
        DrawContent(context, node);
    }
    cairo_restore(context);
    // Cairo keeps its first error and ignores later drawing, so one check per node catches a
    // failure in any step, such as a scale of 0.
    if (cairo_status(context) != CAIRO_STATUS_SUCCESS) {
        throw ValueError(std::string("cannot be drawn: ") + cairo_status_to_string(cairo_status(context)));
    }
}

} // namespace

Bitmap Paint(const Node& parent, glm::vec2 size, float scale) {
    if (size.x <= 0 || size.y <= 0 || scale <= 0) {
        throw ArtError(parent.where, "size and scale must be above 0");
    }
    // Rounded up so that a partly covered last pixel is kept: 11 units at scale 1.5 make 16.5, so
    // 17 pixels. Only the parent's children are drawn, not the parent itself.
    Bitmap bitmap(glm::ivec2(glm::ceil(size * scale)));
    const Context context = DrawInto(bitmap);
    cairo_scale(context.get(), scale, scale);
    DrawChildren(context.get(), parent);
    return bitmap;
}

} // namespace brumvale::artgen
