/*
 * Turns PNG and JPEG bytes into tightly packed RGBA rows, writes such rows back as PNG, and copies
 * one picture into another. Load reads the file and passes its bytes to Decode, which picks a
 * decoder by the leading bytes. Unusable input comes back as an empty optional, while a bad size,
 * position or patch given by the caller throws.
 */
#include "engine/render/pixels.h"

#include "engine/platform/files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace brumvale::engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

std::uint8_t ToByte(float channel) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0 and never
    // reaches the cast. Above that, 0.5 becomes 127.5 + 0.5 = 128.
    if (!(channel > 0.0f)) {
        return 0;
    }
    // Only a positive value comes here, which adding a half and truncating rounds to the nearest.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255.0f + 0.5f);
}

/// Decodes straight into the result, so that an atlas page is never in memory twice.
std::optional<Pixels> DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&image, &png_image_free);
    // Only the header has been read here, so an oversized picture is turned down before its memory
    // is taken and before the Pixels constructor could throw.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
        std::max(image.width, image.height) > Pixels::kMaxSide) {
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, pixels.data().data(), 0, nullptr)) {
        return std::nullopt;
    }
    return pixels;
}

std::optional<Pixels> DecodeJpeg(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        return std::nullopt;
    }
    // The JPEG test puts the stream back where it was, so loading starts at the first byte.
    // Neither call closes the stream, hence the close below on both outcomes.
    SurfacePtr surface = Own(IMG_isJPG(source) ? IMG_LoadJPG_RW(source) : nullptr);
    SDL_RWclose(source);
    if (!surface || surface->w > Pixels::kMaxSide || surface->h > Pixels::kMaxSide) {
        return std::nullopt;
    }
    surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) {
        return std::nullopt;
    }
    Pixels pixels(surface->w, surface->h);
    // Copies row by row through the surface's pitch, since its rows may be padded while those of
    // Pixels are not.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, pixels.data().data(), surface->w * int{sizeof(Rgba)});
    return pixels;
}

} // namespace

Rgba Rgba::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Pixels::Pixels(int width, int height, Rgba fill) : _width(width), _height(height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        throw std::invalid_argument("A picture cannot have that size");
    }
    _data.assign(size_t(width) * height, fill);
}

std::optional<Pixels> Pixels::Decode(std::string_view bytes) {
    // SDL takes the length as an int, so a longer buffer must be refused before the cast in
    // DecodeJpeg.
    if (bytes.empty() || bytes.size() > INT_MAX) {
        return std::nullopt;
    }
    return bytes.starts_with(kPngSignature) ? DecodePng(bytes) : DecodeJpeg(bytes);
}

std::optional<Pixels> Pixels::Load(const std::string& file) {
    return Decode(ReadFile(file).value_or(""));
}

bool Pixels::SavePng(const std::string& file) const {
    // The surface is only read from.
    const SurfacePtr surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(_data.data()), _width, _height, CHAR_BIT * sizeof(Rgba), _width * int{sizeof(Rgba)},
        SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

void Pixels::Paste(const Pixels& patch, int x, int y) {
    // Subtracting keeps x plus the patch's width from overflowing. A patch 4 wide fits a picture
    // 10 wide up to x = 6; one wider than the picture makes the limit negative, so no x passes.
    if (x < 0 || y < 0 || x > _width - patch._width || y > _height - patch._height) {
        throw std::out_of_range("The patch does not fit into the picture");
    }
    for (int row = 0; row < patch._height; ++row) {
        std::ranges::copy(patch.Row(row), Row(y + row).begin() + x);
    }
}

// Rows lie one after another without gaps: in a picture 10 wide, (3, 2) is at 2 * 10 + 3 = 23.
size_t Pixels::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range("The pixel lies outside the picture");
    }
    return size_t(y) * _width + x;
}

} // namespace brumvale::engine
