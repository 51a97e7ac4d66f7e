#include "engine/platform/files.h"
#include "engine/render/gl/page_reader.h"
#include "engine/render/pixel_rows.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>
#include <png.h>

#include <cstdio>

namespace brumvale::engine {
namespace {

/// A picture whose every pixel differs from its neighbours, so that its file is mostly image data.
Pixels Noise(int width, int height) {
    Pixels pixels(width, height);
    std::uint32_t state = 12345;
    for (Rgba& pixel : pixels.data()) {
        state = state * 1664525u + 1013904223u;
        pixel = {std::uint8_t(state >> 24), std::uint8_t(state >> 16), std::uint8_t(state >> 8),
                 std::uint8_t(state)};
    }
    return pixels;
}

class PixelRowsTest : public EngineTest {
protected:
    std::string Save(const Pixels& pixels) {
        std::string file = (homeFolder.path() / "picture.png").string();
        EXPECT_TRUE(pixels.SavePng(file));
        return file;
    }
};

TEST_F(PixelRowsTest, BandsOfAnySizeMakeUpWhatLoadGives) {
    const std::string file = Save(Noise(37, 301));
    const std::optional<Pixels> whole = Pixels::Load(file);
    ASSERT_TRUE(whole);
    for (const int count : {1, 128, 1000}) {
        PixelRows reader(file);
        ASSERT_EQ(reader.width(), 37);
        ASSERT_EQ(reader.height(), 301);
        Pixels joined(37, 301);
        for (Pixels rows; !(rows = reader.Next(count)).empty();) {
            joined.Paste(rows, 0, reader.rowsRead() - rows.height());
        }
        EXPECT_FALSE(reader.failed());
        EXPECT_EQ(reader.rowsRead(), 301) << count;
        EXPECT_TRUE(std::ranges::equal(joined.data(), whole->data())) << count;
    }
}

constexpr png_uint_32 kColours = 256;

/// Writes `width` x `height` samples of that format, each byte from the same noise as above.
std::string SaveKind(const std::filesystem::path& file, png_uint_32 format, int width, int height) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = format,
                    .colormap_entries = (format & PNG_FORMAT_FLAG_COLORMAP) ? kColours : 0};
    std::vector<std::uint8_t> samples(PNG_IMAGE_SIZE(image));
    std::uint32_t state = 777;
    for (std::uint8_t& sample : samples) {
        state = state * 1664525u + 1013904223u;
        sample = std::uint8_t(state >> 24);
    }
    std::vector<std::uint8_t> colours(PNG_IMAGE_COLORMAP_SIZE(image));
    for (size_t i = 0; i < colours.size(); ++i) {
        colours[i] = std::uint8_t(i * 37);
    }
    EXPECT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, samples.data(), 0,
                                        colours.empty() ? nullptr : colours.data()))
        << image.message;
    return file.string();
}

/// An 8-bit RGBA file that says its samples are linear light.
std::string SaveLinear(const std::filesystem::path& file, int width, int height) {
    const Pixels pixels = Noise(width, height);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_gAMA_fixed(png, info, PNG_GAMMA_LINEAR);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(pixels.Row(y).data()));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return file.string();
}

TEST_F(PixelRowsTest, EveryKindOfPngReadsAsLoadGivesIt) {
    const struct {
        const char* name;
        png_uint_32 format;
    } kinds[] = {{"alpha-less", PNG_FORMAT_RGB},          {"grey", PNG_FORMAT_GRAY},
                 {"grey and alpha", PNG_FORMAT_GA},       {"paletted", PNG_FORMAT_RGBA_COLORMAP},
                 {"16-bit", PNG_FORMAT_LINEAR_RGB_ALPHA}, {"16-bit grey", PNG_FORMAT_LINEAR_Y}};
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& kind : kinds) {
        files.emplace_back(
            kind.name, SaveKind(homeFolder.path() / (std::string(kind.name) + ".png"), kind.format, 19, 140));
    }
    files.emplace_back("linear", SaveLinear(homeFolder.path() / "linear.png", 19, 140));
    for (const auto& [name, file] : files) {
        const std::optional<Pixels> whole = Pixels::Load(file);
        ASSERT_TRUE(whole) << name;
        PixelRows reader(file);
        Pixels joined(reader.width(), reader.height());
        for (Pixels rows; !(rows = reader.Next(64)).empty();) {
            joined.Paste(rows, 0, reader.rowsRead() - rows.height());
        }
        EXPECT_FALSE(reader.failed()) << name;
        EXPECT_TRUE(std::ranges::equal(joined.data(), whole->data())) << name;
    }
}

TEST_F(PixelRowsTest, APageReaderGivesTheWholePicturePremultipliedAndHalvedInBands) {
    // Odd sides, and more rows than a few bands hold, so that the reader has to wait for room.
    const std::string file = Save(Noise(37, 1001));
    std::optional<Pixels> whole = Pixels::Load(file);
    ASSERT_TRUE(whole);
    Premultiply(whole->data());
    const Pixels half = Halve(*whole);

    PageReader reader(file, 37, 1001);
    Pixels joined(37, 1001);
    Pixels joinedHalf(half.width(), half.height());
    while (!reader.ended()) {
        for (const PageReader::Band& band : reader.Take(true)) {
            joined.Paste(band.rows, 0, band.firstRow);
            joinedHalf.Paste(band.halfRows, 0, band.firstRow / 2);
        }
    }
    EXPECT_FALSE(reader.failed());
    EXPECT_TRUE(std::ranges::equal(joined.data(), whole->data()));
    EXPECT_TRUE(std::ranges::equal(joinedHalf.data(), half.data()));

    PageReader tooWide(file, 36, 1001);
    EXPECT_TRUE(tooWide.Take(true).empty());
    EXPECT_TRUE(tooWide.ended());
    EXPECT_TRUE(tooWide.failed());

    // One dropped part way stops without being emptied.
    const PageReader dropped(file, 37, 1001);
}

TEST_F(PixelRowsTest, AFileCutShortFailsWhereItEnds) {
    const std::string file = Save(Noise(64, 256));
    std::string bytes = ReadFile(file).value();
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(WritePrivateFile(file, bytes));

    PixelRows reader(file);
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(reader.Next(64).height(), 64);
    while (!reader.Next(64).empty()) {
    }
    EXPECT_TRUE(reader.failed());
    EXPECT_THAT(reader.rowsRead(), testing::AllOf(testing::Ge(64), testing::Lt(256)));
}

TEST_F(PixelRowsTest, WhatIsNoPictureFailsAtOnce) {
    const std::filesystem::path text = homeFolder.path() / "text.png";
    ASSERT_TRUE(WritePrivateFile(text, "\x89PNG but no more"));
    for (const std::filesystem::path& file : {text, homeFolder.path() / "missing.png"}) {
        PixelRows reader(file.string());
        EXPECT_TRUE(reader.failed()) << file;
        EXPECT_TRUE(reader.Next(10).empty()) << file;
    }
}

} // namespace
} // namespace brumvale::engine
