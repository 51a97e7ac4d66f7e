#pragma once

#include "artgen/sound/score.h"

namespace brumvale::soundgen {

struct Metre {
    double beatSeconds = 1.0;
    double barBeats = 4.0;
};

/// How the chords of an accompaniment are broken up.
struct Figure {
    /// They share one bar. Each is "." or the digits of the chord tones struck, counted upward from the root.
    std::vector<std::string> steps;
    /// Roots lie in the octave above this key.
    int lowestKey = 0;
    /// A note sounds for this many beats, or until the chord changes.
    double ringBeats = 1.0;
};

/// The MIDI key of a name such as "F#4"; C4 is 60.
int ParseKey(const std::string& name);

/// Reads words such as `C5:1/2 E5 r:1 C4+G4:2 |`. Throws on a bar line that is not at the end of a bar.
std::vector<Note> ReadMelody(const std::vector<std::string>& words, Metre metre);

/// Reads one word a bar, such as `G Em C+D7 r`.
std::vector<Note> ReadChords(const std::vector<std::string>& bars, const Figure& figure, Metre metre);

} // namespace brumvale::soundgen
