#pragma once

#include <string>
#include <variant>
#include <vector>

namespace brumvale::soundgen {

/// Times are in seconds throughout; data/sound/README.md describes how they are written.
struct Note {
    double start;
    double length;
    int key;
    int velocity;
};

/// Notes for one instrument of the sound font.
struct Melody {
    int bank = 0;
    int program = 0;
    std::vector<Note> notes;
};

/// Values spread evenly over a length of time, with straight lines between them.
using Contour = std::vector<double>;

/// A synthesised tone, or a band of noise, that may be repeated.
struct Sweep {
    bool noise = false;
    double length = 0.0;
    Contour hertz;
    Contour level;
    /// Throbs a second; 0 is steady.
    Contour pulse;
    /// Of a tone, the strength of each overtone against the one below.
    double bright = 0.0;
    /// Of noise, how narrow the band is.
    double narrow = 1.0;
    std::vector<double> starts;
};

/// One line of a sound.
struct Part {
    std::variant<Melody, Sweep> source;
    /// Its loudness against the other parts'.
    double decibels = 0.0;
    double pan = 0.0;
};

struct Sound {
    /// Below the resource root, with the extension.
    std::string path;
    /// Of its loudest moment, in decibels of full scale.
    double loudness = 0.0;
    double reverb = 0.0;
    /// Its end is blended into its beginning for this long, so that it can be looped.
    double loopBlend = 0.0;
    std::vector<Part> parts;
};

} // namespace brumvale::soundgen
