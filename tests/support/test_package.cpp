/*
 * Writes a sprite index, one page file and a sound file for each name into a temporary folder,
 * then makes that folder the scene's resources.
 */
#include "support/test_package.h"

#include "engine/platform/resources.h"

#include <fmt/format.h>

#include <fstream>

namespace brumvale {
namespace {

/// 8000 samples of 8-bit mono sound at 8000 a second.
std::string SilentSecond() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain C string would end. Samples of 8 bits
    // are unsigned in WAV, so silence is 0x80, not 0.
    return "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s +
           std::string(8000, '\x80');
}

} // namespace

TestPackage::TestPackage(const std::vector<Picture>& pictures, const std::vector<std::string>& sounds) {
    std::vector<std::string> entries;
    for (const Picture& picture : pictures) {
        // Every picture starts at the corner of the same page: 40 by 30 gives the rect [0, 0, 40,
        // 30] and the size [40, 30].
        entries.push_back(
            fmt::format(R"("{0}": {{"page": 0, "rect": [0, 0, {1}, {2}], "scale": 1, "size": [{1}, {2}],)"
                        R"( "offset": [0, 0], "pivot": [0.5, 0.5]}})",
                        picture.path, picture.width, picture.height));
    }
    Write("sprites/index.json",
          fmt::format(R"({{"pages": ["page.png"], "sprites": {{{}}}}})", fmt::join(entries, ",")));
    Write("sprites/page.png", "");
    for (const std::string& sound : sounds) {
        Write(sound + ".wav", SilentSecond());
    }
    // Comes last, so the index is there when the resources are set up.
    engine::Scene::Current().Install<engine::Resources>(_folder.path());
}

void TestPackage::Write(const std::string& path, const std::string& content) const {
    const std::filesystem::path file = _folder.path() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

} // namespace brumvale
