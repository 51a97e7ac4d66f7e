/*
 * Decodes a sound file block by block, resamples it by linear interpolation and adds it to a
 * stereo buffer. MixInto takes its frames from ReadFrame, which refills the block through
 * ReadBlock. Position, phase and gain carry over from one call to the next.
 */
#include "engine/audio/voice.h"

#include <sndfile.hh>

#include <utility>

namespace brumvale::engine {
namespace {

constexpr int kBlockFrames = 2048;

} // namespace

Voice::Voice(const std::filesystem::path& file) : _file(std::make_unique<SndfileHandle>(file.string())) {
    _ended = _file->error() != 0;
}

Voice::~Voice() = default;

void Voice::MixInto(std::span<Vec2> output, int outputRate) {
    // Read once, so that a Stop() arriving during this block cannot end the sound before a block
    // has faded it.
    const bool stopping = _stopping;
    const float step = pitch * float(_file->samplerate()) / float(outputRate);
    // The gain glides through the block, since a jump would be heard as a click.
    const Vec2 target = TargetGain(stopping);
    Vec2 gain = _gain.value_or(target);
    const Vec2 glide = (target - gain) / float(output.size());
    for (size_t i = 0; i < output.size() && !_ended; ++i) {
        // `_phase` starts at 2, so the first sample loads both frames. At pitch 1, a 44100 Hz file
        // on a 48000 Hz output advances 0.91875 frames per sample.
        for (; _phase >= 1.0f; _phase -= 1.0f) {
            _before = std::exchange(_after, ReadFrame());
        }
        gain += glide;
        output[i] += (_before + (_after - _before) * _phase) * gain;
        _phase += step;
    }
    _gain = target;
    if (stopping) {
        _ended = true;
    }
}

Vec2 Voice::TargetGain(bool stopping) const {
    const float side = pan;
    return Vec2(Clamp01(1.0f - side), Clamp01(1.0f + side)) * (stopping ? 0.0f : volume.load());
}

bool Voice::ReadBlock() {
    _block.resize(size_t{kBlockFrames} * _file->channels());
    _block.resize(_file->readf(_block.data(), kBlockFrames) * _file->channels());
    _cursor = 0;
    return !_block.empty();
}

Vec2 Voice::ReadFrame() {
    // A looping file that yields nothing even after the rewind ends here too.
    if (_cursor == _block.size() && !ReadBlock() && !(loop && _file->seek(0, SEEK_SET) == 0 && ReadBlock())) {
        _ended = true;
        return Vec2(0.0f);
    }
    const int channels = _file->channels();
    const Vec2 frame(_block[_cursor], _block[_cursor + (channels > 1 ? 1 : 0)]);
    _cursor += channels;
    return frame;
}

} // namespace brumvale::engine
