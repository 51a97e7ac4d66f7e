#include "engine/render/pixel_rows.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>

namespace brumvale::engine {
namespace {

constexpr size_t kSignatureBytes = 8;
constexpr png_byte kOpaque = 0xff;

[[noreturn]] void OnError(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// Reads the header and asks for straight 8-bit RGBA rows. Here and in ReadRows, libpng leaves by a long
/// jump on a damaged file, so nothing that has a destructor may live in these frames.
bool ReadHeader(png_structp png, png_infop info) {
    // NOLINTNEXTLINE(cert-err52-cpp): libpng reports errors only this way.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_sig_bytes(png, kSignatureBytes);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        return false;
    }
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, kOpaque, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == png_get_image_width(png, info) * sizeof(Rgba);
}

} // namespace

struct PixelRows::Png {
    png_structp read = nullptr;
    png_infop info = nullptr;
    std::FILE* file = nullptr;

    ~Png() {
        png_destroy_read_struct(&read, info ? &info : nullptr, nullptr);
        if (file) {
            std::fclose(file);
        }
    }
};

PixelRows::PixelRows(const std::string& file) : _png(std::make_unique<Png>()) {
    std::array<png_byte, kSignatureBytes> signature{};
    _png->file = std::fopen(file.c_str(), "rb");
    const bool isPng = _png->file &&
                       std::fread(signature.data(), 1, signature.size(), _png->file) == signature.size() &&
                       png_sig_cmp(signature.data(), 0, signature.size()) == 0;
    if (isPng) {
        _png->read = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnError, &OnWarning);
        _png->info = _png->read ? png_create_info_struct(_png->read) : nullptr;
    }
    if (_png->info) {
        png_init_io(_png->read, _png->file);
        if (ReadHeader(_png->read, _png->info)) {
            _width = static_cast<int>(png_get_image_width(_png->read, _png->info));
            _height = static_cast<int>(png_get_image_height(_png->read, _png->info));
        }
    }
    if (_width > 0 && _height > 0 && std::max(_width, _height) <= Pixels::kMaxSide) {
        return;
    }
    // An interlaced PNG cannot be read a row at a time, and other kinds need no more than their own decoder.
    _png.reset();
    _whole = Pixels::Load(file);
    _failed = !_whole;
    _width = _whole ? _whole->width() : 0;
    _height = _whole ? _whole->height() : 0;
}

PixelRows::~PixelRows() = default;

Pixels PixelRows::Next(int count) {
    const int rows = std::clamp(count, 0, _height - _row);
    if (_failed || rows == 0) {
        return {};
    }
    Pixels band(_width, rows);
    if (_whole) {
        for (int y = 0; y < rows; ++y) {
            std::ranges::copy(_whole->Row(_row + y), band.Row(y).begin());
        }
    } else if (!ReadRows(band)) {
        _failed = true;
        _png.reset();
        return {};
    }
    _row += rows;
    if (_row == _height) {
        _png.reset();
        _whole.reset();
    }
    return band;
}

bool PixelRows::ReadRows(Pixels& band) {
    png_structp png = _png->read;
    // NOLINTNEXTLINE(cert-err52-cpp): libpng reports errors only this way.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    for (int y = 0; y < band.height(); ++y) {
        png_read_row(png, reinterpret_cast<png_bytep>(band.Row(y).data()), nullptr);
    }
    if (_row + band.height() == _height) {
        png_read_end(png, nullptr);
    }
    return true;
}

} // namespace brumvale::engine
