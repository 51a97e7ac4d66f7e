#pragma once

#include <string>
#include <vector>

namespace brumvale::artgen {

/// The settings that a built-in command takes.
struct Command {
    /// Those that may be given by position, in order.
    std::vector<std::string> positional;
    /// All of them.
    std::vector<std::string> settings;
};

/// Null when `name` is no built-in command.
const Command* FindCommand(const std::string& name);

} // namespace brumvale::artgen
