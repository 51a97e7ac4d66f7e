#pragma once

#include "engine/core/math.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class SndfileHandle;

namespace brumvale::engine {

/// One playing of a sound file, decoded a block at a time. The main thread sets its controls; the sound
/// device's thread mixes it.
class Voice {
public:
    explicit Voice(const std::filesystem::path& file);
    ~Voice();

    std::atomic<float> volume = 1.0f;
    std::atomic<float> pan = 0.0f;
    std::atomic<float> pitch = 1.0f;
    std::atomic<bool> loop = false;

    /// Fades it out over the next block, so that it ends without a click.
    void Stop() { _stopping = true; }
    bool ended() const { return _ended; }

    /// Adds the next stretch of the sound to these left and right samples.
    void MixInto(std::span<Vec2> output, int outputRate);

private:
    Vec2 TargetGain(bool stopping) const;
    bool ReadBlock();
    Vec2 ReadFrame();

    std::unique_ptr<SndfileHandle> _file;
    std::vector<float> _block;
    size_t _cursor = 0;
    /// The output lies `_phase` of the way between these two frames of the file.
    Vec2 _before{0.0f};
    Vec2 _after{0.0f};
    float _phase = 2.0f;
    std::optional<Vec2> _gain;
    std::atomic<bool> _stopping = false;
    std::atomic<bool> _ended = false;
};

} // namespace brumvale::engine
