#pragma once

#include "playtest/hand.h"
#include "playtest/monkey.h"
#include "playtest/session.h"

#include <functional>

namespace brumvale::playtest {

class Words;

/// What the commands of a script act on.
struct Stage {
    explicit Stage(const SessionOptions& options) : session(options), monkey(session, hand, options.seed) {}

    Session session;
    Hand hand{session};
    Monkey monkey;
};

/// One line, read and ready to be played.
struct Command {
    std::function<void(Stage&)> play;
    /// An error with this text may be logged by this line, which takes it, or by any before it.
    std::optional<std::string> expectedError;
};

/// Throws a Failure when the words are no command.
Command ReadCommand(Words& words);

} // namespace brumvale::playtest
