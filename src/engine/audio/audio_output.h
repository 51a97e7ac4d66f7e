#pragma once

#include "engine/scene/scene.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace brumvale::engine {

class Voice;

/// The sound device and the voices that it mixes. Nothing is heard until the program opens it:
///
///     Scene::Get<AudioOutput>().Open();
class AudioOutput : public System {
public:
    ~AudioOutput() override;

    /// With no usable device it logs one line and returns false; the game goes on in silence.
    bool Open();
    bool open() const { return _device != 0; }

    void Add(std::shared_ptr<Voice> voice);
    void OnFrameEnd() override;

private:
    void Mix(std::span<Vec2> output);

    std::uint32_t _device = 0;
    std::mutex _voicesMutex;
    std::vector<std::shared_ptr<Voice>> _voices;
};

} // namespace brumvale::engine
