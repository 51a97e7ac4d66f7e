#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace brumvale::engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound that can be played. It holds no samples: each playing reads them from the file as it goes.
class AudioClip {
public:
    /// The resource of that path, given without extension; null when there is none or it cannot be read.
    static AudioClipPtr Load(std::string_view path);

    /// A clip without a file is silence of that length.
    AudioClip(std::string name, double seconds, std::filesystem::path file = {})
        : _name(std::move(name)), _seconds(seconds), _file(std::move(file)) {}

    /// The file's name without folder and extension.
    const std::string& name() const { return _name; }
    double seconds() const { return _seconds; }
    const std::filesystem::path& file() const { return _file; }

private:
    std::string _name;
    double _seconds;
    std::filesystem::path _file;
};

} // namespace brumvale::engine
