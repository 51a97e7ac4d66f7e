#pragma once

#include "engine/render/pixels.h"

#include <memory>
#include <optional>
#include <string>

namespace brumvale::engine {

/// Reads a picture file a band of rows at a time, so that a large one never has to be in memory whole.
/// A PNG is decoded as it is read; any other picture is decoded at once and handed out in bands.
/// The rows are those that Pixels::Load gives.
class PixelRows {
public:
    /// Reads the file's header; failed() tells whether that went wrong.
    explicit PixelRows(const std::string& file);
    PixelRows(const PixelRows&) = delete;
    PixelRows& operator=(const PixelRows&) = delete;
    ~PixelRows();

    int width() const { return _width; }
    int height() const { return _height; }
    /// Whether the file is missing, is no picture or was damaged somewhere along the rows read.
    bool failed() const { return _failed; }
    /// The rows read so far.
    int rowsRead() const { return _row; }

    /// The next rows, at most `count` of them; empty once all are read or when reading fails.
    Pixels Next(int count);

private:
    struct Png;

    bool ReadRows(Pixels& band);

    std::unique_ptr<Png> _png;
    std::optional<Pixels> _whole;
    int _width = 0;
    int _height = 0;
    int _row = 0;
    bool _failed = false;
};

} // namespace brumvale::engine
