#pragma once

namespace brumvale {

/// Drops what belongs to one game session: the catalogue, the player list and the random sequence.
void ResetContentSession();

/// Also returns what otherwise lasts for the process (globals, texts, language, tags) to its first state.
void ResetContent();

} // namespace brumvale
