/*
 * Reads a picture on a background thread and hands it over in bands of rows, already premultiplied
 * and halved. The thread's loop waits for room in a bounded queue, prepares a band outside the
 * lock and appends it; Take empties the queue, which lets the loop go on. One mutex guards the
 * queue and both end flags, and one condition variable serves both directions, so each change to
 * them is followed by a notification.
 */
#include "engine/render/gl/page_reader.h"

#include "engine/core/log.h"
#include "engine/render/pixel_rows.h"

#include <exception>
#include <iterator>

namespace brumvale::engine {
namespace {

constexpr int kFull = 255;
/// Even, so that every band but the last halves without a row left over.
constexpr int kBandRows = 128;
constexpr size_t kBandsWaiting = 4;

} // namespace

// Adding 127 before dividing rounds to the nearest level: 200 at alpha 128 gives (25600 + 127) /
// 255 = 100. Opaque pixels would come out unchanged, so they are skipped.
void Premultiply(std::span<Rgba> pixels) {
    for (Rgba *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
        if (const int alpha = pixel->a; alpha != kFull) {
            pixel->r = static_cast<std::uint8_t>((pixel->r * alpha + kFull / 2) / kFull);
            pixel->g = static_cast<std::uint8_t>((pixel->g * alpha + kFull / 2) / kFull);
            pixel->b = static_cast<std::uint8_t>((pixel->b * alpha + kFull / 2) / kFull);
        }
    }
}

Pixels Halve(const Pixels& pixels) {
    Pixels half(pixels.width() / 2, pixels.height() / 2);
    const int width = half.width();
    for (int y = 0; y < half.height(); ++y) {
        const Rgba* upper = pixels.Row(2 * y).data();
        const Rgba* lower = pixels.Row(2 * y + 1).data();
        Rgba* out = half.Row(y).data();
        // Adding 2 rounds the mean, so 255, 255, 0 and 0 give 512 / 4 = 128.
        const auto mean = [&](std::uint8_t Rgba::*channel) {
            return static_cast<std::uint8_t>(
                (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
        };
        for (int x = 0; x < width; ++x, upper += 2, lower += 2) {
            out[x] = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

// The thread starts here, and _thread is the last member, so the mutex, queue and flags exist
// before Read touches them.
PageReader::PageReader(std::string file, int maxWidth, int maxHeight)
    : _thread([this, file = std::move(file), maxWidth, maxHeight](const std::stop_token& stop) {
          Read(stop, file, maxWidth, maxHeight);
      }) {}

PageReader::~PageReader() {
    _thread.request_stop();
    _thread.join();
}

std::vector<PageReader::Band> PageReader::Take(bool wait) {
    std::unique_lock lock(_mutex);
    if (wait) {
        _changed.wait(lock, [&] { return !_bands.empty() || _finished; });
    }
    std::vector<Band> taken(std::make_move_iterator(_bands.begin()), std::make_move_iterator(_bands.end()));
    _bands.clear();
    // Unlocked first, so that the reader, woken because the queue has room, need not wait for this
    // mutex.
    lock.unlock();
    _changed.notify_all();
    return taken;
}

bool PageReader::ended() const {
    const std::lock_guard lock(_mutex);
    return _finished && _bands.empty();
}

bool PageReader::failed() const {
    const std::lock_guard lock(_mutex);
    return _failed;
}

void PageReader::Read(const std::stop_token& stop, const std::string& file, int maxWidth, int maxHeight) {
    try {
        ReadBands(stop, file, maxWidth, maxHeight);
    } catch (const std::exception& error) {
        // Nothing on this thread could catch it later: the page fails as a damaged file does.
        {
            const std::lock_guard lock(_mutex);
            _failed = true;
            _finished = true;
        }
        _changed.notify_all();
        try {
            LogWarning("Reading the atlas page {} stopped: {}", file, error.what());
        } catch (const std::exception&) {
            // Out of memory even for the line: the page's error is still told when it is taken.
        }
    }
}

void PageReader::ReadBands(const std::stop_token& stop, const std::string& file, int maxWidth,
                           int maxHeight) {
    PixelRows reader(file);
    bool failed = reader.failed() || reader.width() > maxWidth || reader.height() > maxHeight;
    while (!failed) {
        {
            std::unique_lock lock(_mutex);
            if (!_changed.wait(lock, stop, [&] { return _bands.size() < kBandsWaiting; })) {
                return;
            }
        }
        // The initializers run in order: rowsRead() must be asked before Next() moves on, or
        // firstRow would point past the band.
        Band band{.firstRow = reader.rowsRead(), .rows = reader.Next(kBandRows)};
        if (band.rows.empty()) {
            failed = reader.failed();
            break;
        }
        // Done before halving, so that a fully transparent pixel's colour adds nothing to the
        // mean.
        Premultiply(band.rows.data());
        band.halfRows = Halve(band.rows);
        {
            const std::lock_guard lock(_mutex);
            _bands.push_back(std::move(band));
        }
        _changed.notify_all();
    }
    {
        // Both flags change under one lock, so whoever sees the end also sees whether it was a
        // failure.
        const std::lock_guard lock(_mutex);
        _failed = failed;
        _finished = true;
    }
    _changed.notify_all();
}

} // namespace brumvale::engine
