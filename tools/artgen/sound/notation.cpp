/*
 * Turns written melodies and chord bars into notes timed in seconds. ReadMelody and ReadChords
 * walk through their words with a running beat, and both leave it to MakeNote to convert beats to
 * seconds and to pick the velocity from the place in the bar. SplitPitch serves note names and
 * chord names alike, its remainder being an octave for the one and a chord kind for the other.
 * Text that cannot be understood ends in an exception.
 */
#include "artgen/sound/notation.h"

#include "artgen/sound/statement.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace brumvale::soundgen {
namespace {

constexpr int kOctave = 12;
constexpr double kBeatTolerance = 1e-6;
/// Notes are let go a little early, so that one that is repeated is heard twice.
constexpr double kHeldShare = 0.96;
constexpr int kDownbeatVelocity = 88;
constexpr int kBeatVelocity = 80;
constexpr int kOffbeatVelocity = 72;

bool IsMultiple(double beats, double unit) {
    // The remainder is taken to the nearest multiple, so a sum of thirds that lands just below a
    // whole beat still counts as on it.
    return std::abs(std::remainder(beats, unit)) < kBeatTolerance;
}

Note MakeNote(int key, double beat, double beats, Metre metre) {
    // With four beats to the bar, beat 4 gets 88, beat 5 gets 80 and beat 5.5 gets 72.
    const int weakVelocity = IsMultiple(beat, 1.0) ? kBeatVelocity : kOffbeatVelocity;
    return {beat * metre.beatSeconds, beats * metre.beatSeconds * kHeldShare, key,
            IsMultiple(beat, metre.barBeats) ? kDownbeatVelocity : weakVelocity};
}

/// Splits "Bb4" or "F#m" into semitones above C and the rest.
std::pair<int, std::string> SplitPitch(const std::string& name) {
    // A letter's position is its semitone, with the spaces standing for the black keys: D is at 2,
    // F at 5, B at 11. "Bb4" thus gives 10 and "4". "Cb" gives -1, which both callers can take.
    constexpr std::string_view kLetters = "C D EF G A B";
    const size_t semitone = kLetters.find(name.at(0));
    if (semitone == std::string_view::npos) {
        throw std::runtime_error("\"" + name + "\" does not begin with a note");
    }
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    return {int(semitone) + accidental, name.substr(accidental == 0 ? 1 : 2)};
}

/// The key of the chord's `tone`th note, the root being the first.
int ChordKey(const std::string& chord, int tone, int lowestKey) {
    static const std::map<std::string, std::array<int, 6>> kLadders{
        {"", {0, 4, 7, 12, 16, 19}}, {"m", {0, 3, 7, 12, 15, 19}}, {"7", {0, 4, 7, 10, 16, 19}}};
    const auto [root, kind] = SplitPitch(chord);
    if (!kLadders.contains(kind)) {
        throw std::runtime_error("\"" + chord + "\" is not a known chord");
    }
    // Moves the root to the first fitting key from lowestKey upward. The remainder of a negative
    // number is negative in C++, hence the added octave: G is 7, and with a lowestKey of 50 the
    // distance is -43, then -7, then 5, which makes 55. Tones run from 1 to 6; at() throws on
    // others.
    return lowestKey + ((root - lowestKey) % kOctave + kOctave) % kOctave + kLadders.at(kind).at(tone - 1);
}

void AddChord(std::vector<Note>& notes, const std::string& chord, double start, double beats,
              const Figure& figure, Metre metre) {
    const double stepBeats = metre.barBeats / double(figure.steps.size());
    // Each chord starts the figure afresh and plays as many steps as fit. With eight steps to a
    // bar of four beats, a chord of two beats plays the first four. The tolerance keeps rounding
    // from letting in one more.
    for (size_t step = 0; double(step) * stepBeats < beats - kBeatTolerance; ++step) {
        const double offset = double(step) * stepBeats;
        for (const char tone : figure.steps[step]) {
            if (tone != '.') {
                notes.push_back(MakeNote(ChordKey(chord, tone - '0', figure.lowestKey), start + offset,
                                         std::min(figure.ringBeats, beats - offset), metre));
            }
        }
    }
}

} // namespace

int ParseKey(const std::string& name) {
    const auto [semitone, octave] = SplitPitch(name);
    // The octave is raised by one because C of octave -1 is key 0: "F#4" is 6 + 5 * 12 = 66.
    return semitone + (int(ParseNumber(octave)) + 1) * kOctave;
}

std::vector<Note> ReadMelody(const std::vector<std::string>& words, Metre metre) {
    std::vector<Note> notes;
    double beat = 0.0;
    double beats = 1.0;
    for (const std::string& word : words) {
        if (word == "|") {
            if (!IsMultiple(beat, metre.barBeats)) {
                throw std::runtime_error("a bar line stands at beat " + std::to_string(beat));
            }
            continue;
        }
        const std::vector<std::string> halves = Split(word, ':');
        if (halves.size() > 1) {
            // The length stays in force until another is given, so in `C5:1/2 E5` both notes last
            // half a beat. Names joined by "+" share it and start together.
            beats = ParseNumber(halves[1]);
        }
        for (const std::string& name : Split(halves.at(0), '+')) {
            if (name != "r") {
                notes.push_back(MakeNote(ParseKey(name), beat, beats, metre));
            }
        }
        beat += beats;
    }
    return notes;
}

std::vector<Note> ReadChords(const std::vector<std::string>& bars, const Figure& figure, Metre metre) {
    std::vector<Note> notes;
    double beat = 0.0;
    for (const std::string& bar : bars) {
        const std::vector<std::string> chords = Split(bar, '+');
        // The chords of a bar share it equally: in four beats, `C+D7` gives two to each.
        const double beats = metre.barBeats / double(chords.size());
        for (const std::string& chord : chords) {
            if (chord != "r") {
                AddChord(notes, chord, beat, beats, figure, metre);
            }
            beat += beats;
        }
    }
    return notes;
}

} // namespace brumvale::soundgen
