#pragma once

#include "app/application.h"

#include <optional>

namespace brumvale {

/// The options that the game's command line asks for; none when it has been answered by printing the help
/// or the version. Throws, with one line, on a mistake in it.
std::optional<ApplicationOptions> ReadCommandLine(int argc, const char* const* argv);

/// Reads "1280x720" into the window's size; throws on anything else, and on a size that is of no use.
void ReadWindowSize(std::string_view text, engine::EngineOptions& options);

} // namespace brumvale
