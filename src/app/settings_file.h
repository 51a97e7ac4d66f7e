#pragma once

#include "services/settings.h"

#include <filesystem>

namespace brumvale {

/// Reads the settings, a JSON object of texts and flags; a key that is left out has its default. Where there
/// is no file yet, one with the defaults is written. Throws, naming the file and the fault, when it cannot be
/// used; such a file is left as it is.
services::Settings LoadSettings(const std::filesystem::path& file);

} // namespace brumvale
