#pragma once

#include "engine/platform/system.h"

namespace brumvale::OpenWindowPlugin {

/// Opens an outside web page in the player's browser.
inline void openWindow(const std::string& address) {
    engine::Scene::Get<engine::Device>().OpenUrl(address);
}

} // namespace brumvale::OpenWindowPlugin
