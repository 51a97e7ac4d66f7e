/*
 * Tests reading a picture file band by band. Each saves a file in the test's home folder, calls
 * PixelRows::Next until it returns no rows, and then asks failed() whether the picture ended or
 * broke off.
 */
#include "engine/platform/files.h"
#include "engine/render/pixel_rows.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace brumvale::engine {
namespace {

/// A picture whose every pixel differs from its neighbours, so that its file is mostly image data.
Pixels Noise(int width, int height) {
    Pixels pixels(width, height);
    // A fixed start gives the same picture on every run, and the unsigned arithmetic wraps by
    // design.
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
        const std::string file = (homeFolder.path() / "picture.png").string();
        EXPECT_TRUE(pixels.SavePng(file));
        return file;
    }
};

TEST_F(PixelRowsTest, BandsOfAnySizeMakeUpWhatLoadGives) {
    const std::string file = Save(Noise(37, 301));
    const std::optional<Pixels> whole = Pixels::Load(file);
    ASSERT_TRUE(whole);
    // A band is one row, a part of the picture or more than all of it: 128 gives bands of 128, 128
    // and 45 rows, and 1000 gives all 301 at once.
    for (const int count : {1, 128, 1000}) {
        PixelRows reader(file);
        ASSERT_EQ(reader.width(), 37);
        ASSERT_EQ(reader.height(), 301);
        Pixels joined(37, 301);
        for (Pixels rows; !(rows = reader.Next(count)).empty();) {
            // rowsRead already counts this band, so its height is taken off again: the last band
            // of 45 goes to row 301 - 45 = 256.
            joined.Paste(rows, 0, reader.rowsRead() - rows.height());
        }
        EXPECT_FALSE(reader.failed());
        EXPECT_EQ(reader.rowsRead(), 301) << count;
        EXPECT_TRUE(std::ranges::equal(joined.data(), whole->data())) << count;
    }
}

TEST_F(PixelRowsTest, AFileCutShortFailsWhereItEnds) {
    const std::string file = Save(Noise(64, 256));
    std::string bytes = ReadFile(file).value();
    // Half the file still holds the header and the first quarter of the rows, so opening and the
    // first band succeed.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(WritePrivateFile(file, bytes));

    PixelRows reader(file);
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(reader.Next(64).height(), 64);
    // Next returns no rows at a failure as well as at the end, so the loop stops either way.
    while (!reader.Next(64).empty()) {
    }
    EXPECT_TRUE(reader.failed());
    EXPECT_THAT(reader.rowsRead(), testing::AllOf(testing::Ge(64), testing::Lt(256)));
}

TEST_F(PixelRowsTest, WhatIsNoPictureFailsAtOnce) {
    const std::filesystem::path text = homeFolder.path() / "text.png";
    // Begins like a PNG signature but breaks off, so a look at the first four bytes would not be
    // enough to reject it.
    ASSERT_TRUE(WritePrivateFile(text, "\x89PNG but no more"));
    for (const std::filesystem::path& file : {text, homeFolder.path() / "missing.png"}) {
        PixelRows reader(file.string());
        EXPECT_TRUE(reader.failed()) << file;
        EXPECT_TRUE(reader.Next(10).empty()) << file;
    }
}

} // namespace
} // namespace brumvale::engine
