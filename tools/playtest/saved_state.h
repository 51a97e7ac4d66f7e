#pragma once

#include <map>
#include <set>
#include <string>

namespace brumvale::playtest {

/// What of the running game is meant to outlast it, in a form that reads the same before and after a restart.
class SavedState {
public:
    /// Throws outside a game session.
    static SavedState Capture();

    /// Whether something is under way, or due within these seconds, that changes the state by itself.
    bool ChangesWithin(double seconds) const { return _secondsToChange <= seconds; }
    /// Drops the counters that begin anew each day.
    void ForgetToday() { _sections.erase("today"); }
    /// The safe is loaded only at a start from a level on, so one of two states may lack it.
    void ForgetSafeUnlessIn(SavedState& other);
    /// A line for each entry that differs; empty when none does.
    std::string DifferenceTo(const SavedState& later) const;
    std::string ToJson() const;

private:
    class Reader;
    using Section = std::map<std::string, std::string>;

    std::map<std::string, Section> _sections;
    /// The random missions not under way: the next start may offer any of them.
    std::set<std::string> _randomOffers;
    double _secondsToChange = 0;
};

} // namespace brumvale::playtest
