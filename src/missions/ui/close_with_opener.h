#pragma once

#include "engine/core/handle.h"
#include "missions/fwd.h"

namespace brumvale {

class IWindow;

/// Closes the window and, when it was opened over another, that one too: a mission window that sends the
/// player to the field clears the way. Only those two; a window that waited its turn stays.
void CloseWithOpener(const IWindow& window);

/// What a row's show button does: closes the window on top with its opener and points the player at where
/// to act for the requirement. Returns whether the requirement outlived the closing.
bool ShowHelpFromTopWindow(const engine::Handle<MissionRequirement>& requirement);

} // namespace brumvale
