/*
 * Does the pixel work beneath the flat pictures: it lends grids to Cairo as surfaces, converts
 * between packed and float colours, and blurs, grows, trims and saves the result. Pixels stay
 * premultiplied until WritePng turns a copy into straight alpha. Surfaces share a grid's memory,
 * so the grid must live and keep its cells in place while a context draws into it or uses it as a
 * source.
 */
#include "artgen/pictures/flat/bitmap.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <png.h>

namespace brumvale::artgen {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface Wrap(const Bitmap& bitmap) {
    // Cairo asks for a writable pointer even for a bitmap that serves only as a source. Rows of
    // four-byte pixels need no padding, hence the stride of width * 4.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.cells.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                bitmap.width * 4),
            cairo_surface_destroy};
}

/// Averages along the rows and swaps rows with columns, so that two calls blur both ways.
template <class Cell>
Grid<Cell> BlurRowsAndTranspose(const Grid<Cell>& source, int reach) {
    Grid<Cell> result({source.height, source.width});
    const float weight = 1.0f / static_cast<float>(2 * reach + 1);
    for (int y = 0; y < source.height; ++y) {
        const auto cell = [&](int x) { return source.at(std::clamp(x, 0, source.width - 1), y); };
        Cell sum{};
        // The sum slides: each step adds the cell that enters and drops the one that leaves, so
        // the cost does not grow with reach. Beyond the ends the edge cell repeats. For the row 3,
        // 0, 0 and reach 1 it starts at 3 + 3 + 0 = 6, giving 2, then falls to 3, giving 1.
        for (int x = -reach; x <= reach; ++x) {
            sum += cell(x);
        }
        for (int x = 0; x < source.width; ++x) {
            result.at(y, x) = sum * weight;
            sum += cell(x + reach + 1) - cell(x - reach);
        }
    }
    return result;
}

template <class Cell>
void BlurGrid(Grid<Cell>& grid, float radius) {
    constexpr int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass) {
        // Splits the rounded radius over the passes without losing a remainder: 5 gives reaches of
        // 1, 2 and 2. Repeated box averages come close to a Gaussian.
        const int reach = (static_cast<int>(std::lround(radius)) + pass) / kPasses;
        if (reach > 0) {
            grid = BlurRowsAndTranspose(BlurRowsAndTranspose(grid, reach), reach);
        }
    }
}

std::uint32_t Unpremultiply(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Full alpha leaves the colour unchanged, and zero alpha would divide by zero.
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    const glm::vec4 color = Unpack(pixel);
    return Pack({glm::vec3(color) / color.a, color.a});
}

/// Gives clear pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
void BleedColors(Bitmap& straight) {
    constexpr std::uint32_t kColorBits = 0xffffff;
    for (int y = 0; y < straight.height; ++y) {
        for (int x = 0; x < straight.width; ++x) {
            if (straight.at(x, y) > kColorBits) {
                continue;
            }
            for (const glm::ivec2 near : {glm::ivec2(x - 1, y), {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                if (straight.Contains(near.x, near.y) && straight.at(near.x, near.y) > kColorBits) {
                    // The copy keeps alpha 0, so a filled pixel never counts as visible itself and
                    // the colour spreads by one pixel only, although the pass works in place.
                    straight.at(x, y) = straight.at(near.x, near.y) & kColorBits;
                }
            }
        }
    }
}

} // namespace

Context DrawInto(Bitmap& bitmap) {
    // The context holds its own reference to the surface, so the wrapper may release its one here.
    return {cairo_create(Wrap(bitmap).get()), cairo_destroy};
}

void SetSource(cairo_t* context, const Bitmap& bitmap, glm::vec2 corner) {
    cairo_set_source_surface(context, Wrap(bitmap).get(), corner.x, corner.y);
}

std::uint32_t Pack(glm::vec4 premultiplied) {
    // Adding 0.5 before the cut to whole numbers rounds to the nearest byte: 0.5 becomes 127.5,
    // then 128.
    const glm::uvec4 bytes(glm::clamp(premultiplied, 0.0f, 1.0f) * 255.0f + 0.5f);
    return bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
}

glm::vec4 Unpack(std::uint32_t pixel) {
    return glm::vec4((pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255, pixel >> 24) / 255.0f;
}

glm::vec4 Premultiply(Color color) {
    return {glm::clamp(glm::vec3(color), 0.0f, 1.0f) * color.a, color.a};
}

Mask AlphaOf(const Bitmap& bitmap) {
    Mask mask(bitmap.size());
    std::ranges::transform(bitmap.cells, mask.cells.begin(),
                           [](std::uint32_t pixel) { return Unpack(pixel).a; });
    return mask;
}

Bitmap Colorize(const Mask& mask, Color color) {
    Bitmap bitmap(mask.size());
    const glm::vec4 full = Premultiply(color);
    // Scaling all four channels alike keeps the pixel premultiplied.
    std::ranges::transform(mask.cells, bitmap.cells.begin(), [&](float cover) { return Pack(full * cover); });
    return bitmap;
}

void Blur(Mask& mask, float radius) {
    BlurGrid(mask, radius);
}

void Blur(Bitmap& bitmap, float radius) {
    // Floats carry the sums between passes, so bytes are rounded once at the end. Premultiplied
    // values weigh each colour by its alpha, so clear pixels do not darken the edges.
    Grid<glm::vec4> colors(bitmap.size());
    std::ranges::transform(bitmap.cells, colors.cells.begin(), Unpack);
    BlurGrid(colors, radius);
    std::ranges::transform(colors.cells, bitmap.cells.begin(), Pack);
}

Mask Grow(const Mask& mask, float radius) {
    Mask grown = mask;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Offsets within the radius count fully and fade to nothing over the next pixel: for
            // radius 1.5, (1, 1) weighs 1 and (2, 0) weighs 0.5. The loop limits keep both the
            // cell and its neighbour inside the mask, whose size does not change.
            const float weight = std::min(1.0f, radius + 1 - glm::length(glm::vec2(dx, dy)));
            for (int y = std::max(0, -dy); weight > 0 && y < std::min(mask.height, mask.height - dy); ++y) {
                for (int x = std::max(0, -dx); x < std::min(mask.width, mask.width - dx); ++x) {
                    grown.at(x, y) = std::max(grown.at(x, y), mask.at(x + dx, y + dy) * weight);
                }
            }
        }
    }
    return grown;
}

PlacedBitmap Trim(const PlacedBitmap& placed) {
    constexpr std::uint32_t kFaintestAlpha = 2;
    const Bitmap& source = placed.bitmap;
    glm::ivec2 low = source.size();
    glm::ivec2 high(-1);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            if (source.at(x, y) >> 24 >= kFaintestAlpha) {
                low = glm::min(low, {x, y});
                high = glm::max(high, {x, y});
            }
        }
    }
    // Still -1 when no pixel reached the faintest alpha that counts.
    if (high.x < 0) {
        return {Bitmap({1, 1}), placed.corner};
    }
    // One clear pixel is kept all round, so that filtering fades the edge out instead of cutting it.
    low = glm::max(low - 1, 0);
    high = glm::min(high + 1, source.size() - 1);
    // Both ends are inclusive, hence the + 1: visible columns 3 to 6 of 10 give low 2, high 7 and
    // a width of 6.
    Bitmap trimmed(high - low + 1);
    for (int y = 0; y < trimmed.height; ++y) {
        std::copy_n(&source.at(low.x, low.y + y), trimmed.width, &trimmed.at(0, y));
    }
    // Moving the corner by what was cut off keeps the picture in its place.
    return {std::move(trimmed), placed.corner + low};
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    Bitmap straight(bitmap.size());
    std::ranges::transform(bitmap.cells, straight.cells.begin(), Unpremultiply);
    BleedColors(straight);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, path.c_str(), 0, straight.cells.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
    }
}

} // namespace brumvale::artgen
