/*
 * Turns score files into sound files and a report on their levels. Generate reads all the scores
 * first, then mixes and writes one sound at a time through a single Orchestra. The report is
 * gathered in memory and written last, so a sound that fails leaves no new report, though the
 * files written before it remain. Errors travel as exceptions up to main, which prints them and
 * returns 1; wrong usage returns 2.
 */
#include "artgen/sound/mixing.h"
#include "artgen/sound/score_reader.h"

#include <fmt/format.h>
#include <sndfile.hh>

#include <filesystem>
#include <fstream>

namespace brumvale::soundgen {
namespace {

namespace fs = std::filesystem;

// Places in the argument list, where 0 is the program's name. Whatever stands from kFirstScore, 4,
// onward is a score.
enum Argument { kSoundFont = 1, kResourceRoot, kReport, kFirstScore };

// Interleaves the two sides, left first. Both must be equally long, as the left one sets the
// count. Any extension but ".ogg" gives a 16-bit WAV.
void Write(const Stereo& stereo, const fs::path& file) {
    fs::create_directories(file.parent_path());
    const int format =
        file.extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndfileHandle output(file.string(), SFM_WRITE, format, 2, kSampleRate);
    // In blocks, because the Vorbis encoder puts all that it is given on the stack.
    constexpr size_t kBlockSamples = 8192;
    Samples block;
    for (size_t i = 0; i < stereo[0].size(); ++i) {
        block.push_back(stereo[0][i]);
        block.push_back(stereo[1][i]);
        // The block grows by two, so its limit must be even to be met exactly. The second test
        // writes out the last, shorter block.
        if (block.size() == kBlockSamples || i + 1 == stereo[0].size()) {
            if (output.write(block.data(), std::ssize(block)) != std::ssize(block)) {
                throw std::runtime_error(
                    fmt::format("cannot write {}: {}", file.string(), output.strError()));
            }
            block.clear();
        }
    }
}

void Generate(const std::vector<std::string>& arguments) {
    ScoreReader reader;
    for (size_t i = kFirstScore; i < arguments.size(); ++i) {
        reader.Read(arguments[i]);
    }
    Orchestra orchestra(arguments[kSoundFont]);
    std::string report;
    for (const Sound& sound : reader.sounds()) {
        const Stereo stereo = Mix(sound, orchestra);
        Write(stereo, fs::path(arguments[kResourceRoot]) / sound.path);
        report += fmt::format("{:<44} {:6.2f} s   loudness {:5.1f} dB   peak {:5.1f} dB\n", sound.path,
                              double(stereo[0].size()) / kSampleRate, DecibelsOf(Loudness(stereo)),
                              DecibelsOf(Peak(stereo)));
    }
    // Flushed inside the test, because a failure to write buffered text would otherwise appear
    // only when the stream is destroyed, where nobody sees it.
    if (!(std::ofstream(arguments[kReport]) << report << std::flush)) {
        throw std::runtime_error("cannot write " + arguments[kReport]);
    }
}

} // namespace
} // namespace brumvale::soundgen

int main(int count, char** arguments) {
    if (count <= brumvale::soundgen::kFirstScore) {
        fmt::print(stderr, "Usage: brumvale-soundgen SOUND_FONT RESOURCE_ROOT REPORT SCORE...\n");
        return 2;
    }
    try {
        brumvale::soundgen::Generate({arguments, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brumvale-soundgen: {}\n", error.what());
        return 1;
    }
}
