#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale::engine {

/// One pixel, a byte a channel.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Rgba From(Color color);
    bool operator==(const Rgba&) const = default;
};

/// A picture in memory, with straight alpha and its top row first.
class Pixels {
public:
    /// The longest side of a picture; a longer one is not decoded.
    static constexpr int kMaxSide = 8192;

    Pixels() = default;
    /// Throws when a side is negative or too long.
    Pixels(int width, int height, Rgba fill = {});

    /// From the bytes of a PNG or JPEG file; nothing when they are neither.
    static std::optional<Pixels> Decode(std::string_view bytes);
    static std::optional<Pixels> Load(const std::string& file);
    [[nodiscard]] bool SavePng(const std::string& file) const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _data.empty(); }

    std::span<Rgba> Row(int y) { return data().subspan(size_t(y) * _width, _width); }
    std::span<const Rgba> Row(int y) const { return data().subspan(size_t(y) * _width, _width); }
    /// Counted from the top left; throws outside the picture.
    Rgba& At(int x, int y) { return _data[IndexOf(x, y)]; }
    Rgba At(int x, int y) const { return _data[IndexOf(x, y)]; }
    std::span<Rgba> data() { return _data; }
    std::span<const Rgba> data() const { return _data; }

    /// Overwrites the area whose top-left corner is (x, y); throws when it does not fit.
    void Paste(const Pixels& patch, int x, int y);

private:
    size_t IndexOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<Rgba> _data;
};

} // namespace brumvale::engine
