#pragma once

#include "artgen/sound/notation.h"
#include "artgen/sound/statement.h"

namespace brumvale::soundgen {

/// Gathers the sounds of score files. Instruments and phrases carry over from one file to the next.
class ScoreReader {
public:
    /// Throws, naming the file and line, on the first mistake.
    void Read(const std::string& file);
    const std::vector<Sound>& sounds() const { return _sounds; }

private:
    void Apply(Statement& statement);
    void BeginSound(Statement& statement);
    void AddPart(Statement& statement);
    Melody ReadInstrumentLine(Statement& statement) const;
    static Sweep ReadSweep(Statement& statement);
    std::vector<std::string> Expand(const std::vector<std::string>& words) const;

    std::map<std::string, Melody> _instruments;
    std::map<std::string, std::vector<std::string>> _phrases;
    std::vector<Sound> _sounds;
    Metre _metre;
};

} // namespace brumvale::soundgen
