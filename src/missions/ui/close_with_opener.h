#pragma once

namespace brumvale {

class IWindow;

/// Closes the window and, when it was opened over another, that one too: a mission window that sends the
/// player to the field clears the way. Only those two; a window that waited its turn stays.
void CloseWithOpener(const IWindow& window);

} // namespace brumvale
