/*
 * Turns flat shapes, texts and emoji into cairo drawing. TraceShape clears the context's path and
 * picks a tracer by the node's kind; the tracers only add to that path, and filling or stroking it
 * is left to the caller. DrawEmoji paints at once instead. Both text routes use LayOut and then
 * centre the ink box from InkOf on the node's x and y. Changes of the coordinate system sit
 * between cairo_save and cairo_restore, which bring back the transformation but leave the path
 * alone.
 */
#include "artgen/pictures/flat/shapes.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <memory>
#include <pango/pangocairo.h>
#include <sstream>

namespace brumvale::artgen {
namespace {

constexpr double kQuarterTurn = G_PI / 2;
/// Texts are laid out at this size and then scaled, so that hinting never changes their shape.
constexpr float kLayoutSize = 109;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

glm::vec2 Position(const Node& node) {
    return {node.Number("x"), node.Number("y")};
}

// Adds only the four corner arcs: cairo_arc first draws a line from the current point to its
// start, and those lines are the edges. A single radius is held to half the shorter side, so 3 on
// a 10 by 4 rectangle becomes 2.
void TraceRect(cairo_t* context, const Node& rect) {
    const glm::vec2 low = Position(rect);
    const glm::vec2 size(rect.Number("w"), rect.Number("h"));
    const glm::vec2 high = low + size;
    const glm::vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    const bool perCorner = rect.Has("radius") && rect.Get("radius").Is<Value::List>();
    for (int i = 0; i < 4; ++i) {
        const float radius = perCorner ? rect.Get("radius").Item(i).AsFloat()
                                       : std::min({rect.Number("radius", 0), size.x / 2, size.y / 2});
        // The sign points from the corner to the middle, so the centre moves inwards: with radius
        // 2, the corner at 10, 0 of that rectangle gets the centre 8, 2.
        const glm::vec2 centre = corners[i] + glm::sign(low + size / 2.0f - corners[i]) * radius;
        cairo_arc(context, centre.x, centre.y, radius, (i + 2) * kQuarterTurn, (i + 3) * kQuarterTurn);
    }
    cairo_close_path(context);
}

void TraceEllipse(cairo_t* context, glm::vec2 centre, glm::vec2 radii) {
    // A scale of zero would put the context in an error state and stop all later drawing, so an
    // ellipse without area adds nothing.
    if (radii.x <= 0 || radii.y <= 0) {
        return;
    }
    cairo_save(context);
    cairo_translate(context, centre.x, centre.y);
    cairo_scale(context, radii.x, radii.y);
    cairo_arc(context, 0, 0, 1, 0, 4 * kQuarterTurn);
    cairo_close_path(context);
    // The path outlives the restore but the scale does not, so a later stroke has an even width
    // all round.
    cairo_restore(context);
}

// Alternates outer and inner corners clockwise from the top. Five points make 10 corners, 36
// degrees apart; with r 10 and no inner, corner 0 lies 10 above the centre and corner 1 has radius
// 5.
void TraceStar(cairo_t* context, const Node& star) {
    const int corners = 2 * static_cast<int>(star.Number("points", 5));
    const float outer = star.Number("r");
    for (int i = 0; i < corners; ++i) {
        const double angle = 4 * kQuarterTurn * i / corners;
        const float radius = i % 2 == 0 ? outer : star.Number("inner", outer / 2);
        cairo_line_to(context, star.Number("x") + radius * std::sin(angle),
                      star.Number("y") - radius * std::cos(angle));
    }
    cairo_close_path(context);
}

/// Follows SVG path data with the commands M, L, H, V, Q, C and Z; small letters are relative.
void TracePathData(cairo_t* context, std::string data) {
    std::ranges::replace(data, ',', ' ');
    std::istringstream stream(data);
    const auto number = [&] {
        double value = 0;
        if (!(stream >> value)) {
            throw ValueError("a number is missing in the path " + data);
        }
        return value;
    };
    // Stays in force until the next letter, so further numbers repeat the command. It is 0 at the
    // start and after Z, where numbers without a letter reach the default case and throw.
    char command = 0;
    while (stream >> std::ws && !stream.eof()) {
        if (std::isalpha(stream.peek())) {
            stream >> command;
        }
        glm::dvec2 current;
        cairo_get_current_point(context, &current.x, &current.y);
        const glm::dvec2 base = std::islower(command) ? current : glm::dvec2(0);
        // The braces fix the order of the two reads, x before y; call parentheses would leave it
        // open.
        const auto point = [&] { return base + glm::dvec2{number(), number()}; };
        const auto curve = [&](glm::dvec2 a, glm::dvec2 b, glm::dvec2 end) {
            cairo_curve_to(context, a.x, a.y, b.x, b.y, end.x, end.y);
        };
        switch (std::toupper(command)) {
        case 'M':
            // Without a current point, the next cairo_line_to starts a new outline. Further pairs
            // after M are lines, hence the change to L. The base is already taken, so a small m
            // still counts from the old point.
            cairo_new_sub_path(context);
            command = command == 'M' ? 'L' : 'l';
            [[fallthrough]];
        case 'L': {
            const glm::dvec2 end = point();
            cairo_line_to(context, end.x, end.y);
            break;
        }
        case 'H':
            cairo_line_to(context, base.x + number(), current.y);
            break;
        case 'V':
            cairo_line_to(context, current.x, base.y + number());
            break;
        case 'Q': {
            const glm::dvec2 points[] = {point(), point()};
            // Cairo has only cubic curves, so each control point lies two thirds of the way from
            // an end to the quadratic one. From 0, 0 with control 3, 3 and end 6, 0 they are 2, 2
            // and 4, 2.
            curve(glm::mix(current, points[0], 2.0 / 3), glm::mix(points[1], points[0], 2.0 / 3), points[1]);
            break;
        }
        case 'C': {
            const glm::dvec2 points[] = {point(), point(), point()};
            curve(points[0], points[1], points[2]);
            break;
        }
        case 'Z':
            cairo_close_path(context);
            command = 0;
            break;
        default:
            throw ValueError("unknown command in the path " + data);
        }
    }
}

Layout LayOut(const std::string& text, const std::string& font) {
    PangoContext* fonts = pango_font_map_create_context(pango_cairo_font_map_get_default());
    Layout layout(pango_layout_new(fonts), g_object_unref);
    // The layout keeps its own reference to the context.
    g_object_unref(fonts);
    PangoFontDescription* description = pango_font_description_from_string(font.c_str());
    pango_font_description_set_absolute_size(description, kLayoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw ValueError("no font has the letters of " + text);
    }
    return layout;
}

// The box is relative to the layout's origin and need not start at 0, so callers subtract its x
// and y too.
PangoRectangle InkOf(const Layout& layout) {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    return ink;
}

void TraceText(cairo_t* context, const Node& text) {
    const Layout layout = LayOut(text.Get("text").ToString(), text.Text("font", "Comfortaa Bold"));
    const PangoRectangle ink = InkOf(layout);
    const float scale = text.Number("size") / kLayoutSize;
    cairo_save(context);
    cairo_translate(context, text.Number("x"), text.Number("y"));
    cairo_scale(context, scale, scale);
    // Places the origin so that the middle of the ink falls on 0, 0: ink from x 4 with width 100
    // starts at -54 and spans -50 to 50.
    cairo_move_to(context, -ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0);
    pango_cairo_layout_path(context, layout.get());
    cairo_restore(context);
}

} // namespace

void TraceShape(cairo_t* context, const Node& shape) {
    cairo_new_path(context);
    if (shape.kind == "rect") {
        TraceRect(context, shape);
    } else if (shape.kind == "circle") {
        TraceEllipse(context, Position(shape), glm::vec2(shape.Number("r")));
    } else if (shape.kind == "ellipse") {
        TraceEllipse(context, Position(shape), {shape.Number("rx"), shape.Number("ry")});
    } else if (shape.kind == "arc") {
        // Stays open. Cairo adds full turns to an end angle below the start, so an arc from 270 to
        // 90 passes through 0.
        cairo_arc(context, shape.Number("x"), shape.Number("y"), shape.Number("r"),
                  glm::radians(shape.Number("from")), glm::radians(shape.Number("to")));
    } else if (shape.kind == "star") {
        TraceStar(context, shape);
    } else if (shape.kind == "polygon" || shape.kind == "line") {
        for (const glm::vec2 point : shape.Points("points")) {
            cairo_line_to(context, point.x, point.y);
        }
        if (shape.kind == "polygon") {
            cairo_close_path(context);
        }
    } else if (shape.kind == "path") {
        TracePathData(context, shape.Get("d").AsText());
    } else if (shape.kind == "text") {
        TraceText(context, shape);
    } else {
        throw ValueError(shape.kind + " is no flat shape; solid parts go in an object or a model");
    }
}

void DrawEmoji(cairo_t* context, const Node& emoji) {
    const Layout layout = LayOut(emoji.Get("text").AsText(), "Noto Color Emoji");
    const PangoRectangle ink = InkOf(layout);
    // The font holds bitmaps: drawn once at their own size, they can be turned and scaled smoothly.
    cairo_surface_t* glyph = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ink.width, ink.height);
    cairo_t* glyphContext = cairo_create(glyph);
    cairo_move_to(glyphContext, -ink.x, -ink.y);
    pango_cairo_show_layout(glyphContext, layout.get());
    cairo_destroy(glyphContext);

    // Here size is the height of the ink, not the font size as in TraceText: ink 120 high at size
    // 30 is scaled by 0.25. The bound of 1 avoids dividing by zero when there is no ink.
    const float scale = emoji.Number("size") / static_cast<float>(std::max(ink.height, 1));
    cairo_save(context);
    cairo_translate(context, emoji.Number("x"), emoji.Number("y"));
    cairo_scale(context, scale, scale);
    cairo_set_source_surface(context, glyph, -ink.width / 2.0, -ink.height / 2.0);
    cairo_paint(context);
    cairo_restore(context);
    cairo_surface_destroy(glyph);
}

} // namespace brumvale::artgen
