#pragma once

#include "engine/render/pixels.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace brumvale::engine {

/// Turns straight alpha into premultiplied, in place.
void Premultiply(std::span<Rgba> pixels);
/// The picture at half its size, each pixel the mean of four; an odd last row or column is left out.
Pixels Halve(const Pixels& pixels);

/// Reads an atlas page on a thread of its own, a band of rows at a time, premultiplied and with a copy at
/// half size, and lets no more than a few bands wait to be taken, so that a page is never in memory whole.
class PageReader {
public:
    struct Band {
        /// The page's row that is the first of `rows`, and twice the first of `halfRows`.
        int firstRow = 0;
        Pixels rows;
        Pixels halfRows;
    };

    /// A file whose picture is larger than that reads as failed, with no bands.
    PageReader(std::string file, int maxWidth, int maxHeight);
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;
    /// Stops reading and waits for the thread.
    ~PageReader();

    /// The bands read since the last call. With `wait`, waits for one unless the reading has ended.
    std::vector<Band> Take(bool wait);
    /// Whether the file is read to its end, or failed, and every band taken.
    bool ended() const;
    /// Whether the file could not be read; known once ended.
    bool failed() const;

private:
    void Read(const std::stop_token& stop, const std::string& file, int maxWidth, int maxHeight);
    void ReadBands(const std::stop_token& stop, const std::string& file, int maxWidth, int maxHeight);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Band> _bands;
    bool _finished = false;
    bool _failed = false;
    std::jthread _thread;
};

} // namespace brumvale::engine
