/*
 * Parses score files line by line into a growing list of sounds. Each line becomes a Statement,
 * whose keyword picks the branch that takes its options and words; options still left after that
 * count as mistakes. Order matters: an instrument or phrase must be defined before a line uses it,
 * and a part joins the sound begun last and is timed by that sound's metre.
 */
#include "artgen/sound/score_reader.h"

#include <fmt/format.h>

#include <fstream>

namespace brumvale::soundgen {
namespace {

// Throws on an unknown name, where operator[] would add an empty entry. The reference points into
// the map, so a caller copies what it means to change.
template <class Value>
const Value& LookUp(const std::map<std::string, Value>& known, const std::string& name) {
    if (!known.contains(name)) {
        throw std::runtime_error("\"" + name + "\" has not been defined");
    }
    return known.at(name);
}

} // namespace

void ScoreReader::Read(const std::string& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error("cannot read " + file);
    }
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        try {
            Statement statement(line);
            Apply(statement);
            // Has to follow Apply, which takes out the options it knows. What the line defined is
            // already stored when this throws.
            statement.Finish();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file, number, error.what()));
        }
    }
}

void ScoreReader::Apply(Statement& statement) {
    if (statement.keyword() == "instrument") {
        _instruments[statement.name()] = {.bank = int(statement.TakeNumber("bank", "0")),
                                          .program = int(statement.TakeNumber("program"))};
    } else if (statement.keyword() == "phrase") {
        // Expanded before the phrase is created, so the first line of a phrase can't refer to
        // itself. Further lines of the same name add to it, but don't reach phrases that copied
        // its words earlier.
        const std::vector<std::string> words = Expand(statement.words());
        std::vector<std::string>& phrase = _phrases[statement.name()];
        phrase.insert(phrase.end(), words.begin(), words.end());
    } else if (statement.keyword() == "sound") {
        BeginSound(statement);
    } else {
        AddPart(statement);
    }
}

void ScoreReader::BeginSound(Statement& statement) {
    constexpr double kMinuteSeconds = 60.0;
    // A tempo of 120 gives 0.5 seconds. This holds for each part up to the next sound, which goes
    // back to 60 and 4 unless it gives its own.
    _metre = {kMinuteSeconds / statement.TakeNumber("tempo", "60"), statement.TakeNumber("bar", "4")};
    _sounds.push_back({.path = statement.name(),
                       .loudness = statement.TakeNumber("loudness", "-21"),
                       .reverb = statement.TakeNumber("reverb", "0.1"),
                       .loopBlend = statement.TakeNumber("loop", "0")});
}

void ScoreReader::AddPart(Statement& statement) {
    if (_sounds.empty()) {
        throw std::runtime_error("a part stands before the first sound");
    }
    Part part{.decibels = statement.TakeNumber("db", "0"), .pan = statement.TakeNumber("pan", "0")};
    if (statement.keyword() == "play" || statement.keyword() == "chords") {
        part.source = ReadInstrumentLine(statement);
    } else if (statement.keyword() == "tone" || statement.keyword() == "noise") {
        part.source = ReadSweep(statement);
    } else {
        throw std::runtime_error("\"" + statement.keyword() + "\" is not a keyword");
    }
    _sounds.back().parts.push_back(std::move(part));
}

Melody ScoreReader::ReadInstrumentLine(Statement& statement) const {
    Melody melody = LookUp(_instruments, statement.name());
    if (statement.keyword() == "play") {
        melody.notes = ReadMelody(Expand(statement.words()), _metre);
    } else {
        const Figure figure{Split(statement.TakeText("figure"), ','), ParseKey(statement.TakeText("low")),
                            statement.TakeNumber("ring", "1")};
        melody.notes = ReadChords(Expand(statement.words()), figure, _metre);
    }
    // A fraction is cut off, so 3/2 shifts by 1.
    const int shift = int(statement.TakeNumber("shift", "0"));
    for (Note& note : melody.notes) {
        note.key += shift;
    }
    return melody;
}

Sweep ScoreReader::ReadSweep(Statement& statement) {
    // The length and hz have no fallback, so a line without either throws.
    return {.noise = statement.keyword() == "noise",
            .length = statement.TakeNumber("length"),
            .hertz = statement.TakeNumbers("hz"),
            .level = statement.TakeNumbers("level", "1,0.4,0.12,0"),
            .pulse = statement.TakeNumbers("pulse", "0"),
            .bright = statement.TakeNumber("bright", "0"),
            .narrow = statement.TakeNumber("narrow", "1"),
            .starts = statement.TakeNumbers("at", "0")};
}

// "$riff*3" gives the words of the phrase riff three times, and "x*2" gives x twice. Phrases are
// stored already expanded, so one lookup is enough. The count is cut to a whole number, 5/2 to 2,
// and a count below 1 leaves the word out.
std::vector<std::string> ScoreReader::Expand(const std::vector<std::string>& words) const {
    std::vector<std::string> expanded;
    for (const std::string& word : words) {
        const std::vector<std::string> halves = Split(word, '*');
        const std::string& item = halves.at(0);
        const auto once = item.starts_with('$') ? LookUp(_phrases, item.substr(1)) : std::vector{item};
        for (int times = halves.size() > 1 ? int(ParseNumber(halves[1])) : 1; times > 0; --times) {
            expanded.insert(expanded.end(), once.begin(), once.end());
        }
    }
    return expanded;
}

} // namespace brumvale::soundgen
