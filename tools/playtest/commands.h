#pragma once

#include "playtest/hand.h"
#include "playtest/monkey.h"
#include "playtest/session.h"

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace brumvale::playtest {

class Words;

/// What the commands of a script act on.
struct Stage {
    explicit Stage(const SessionOptions& options) : session(options), monkey(session, hand, options.seed) {}

    Session session;
    Hand hand{session};
    Monkey monkey;
    /// What the farm held of each item at the last `expect item` of it, for the next one that counts from
    /// there.
    std::map<std::string, int> heldItems;
    /// Draws the lengths of `wait up to`, so that a seed picks the moments at which a script acts.
    std::mt19937 moments{session.options().seed};
};

/// One line, read and ready to be played.
struct Command {
    std::function<void(Stage&)> play;
    /// Errors with these texts may be logged by this line, which takes them, or by any before it.
    std::vector<std::string> expectedErrors;
};

/// Throws a Failure when the words are no command.
Command ReadCommand(Words& words);

} // namespace brumvale::playtest
