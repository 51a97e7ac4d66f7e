#pragma once

#include <string>

namespace brumvale {

/// An X server of its own with one screen and no monitor, for as long as this lives, and the environment
/// that makes SDL open its windows there.
class VirtualDisplay {
public:
    /// Throws when the X server cannot be started.
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    /// Ends the server and puts the environment back.
    ~VirtualDisplay();

private:
    int _pid = -1;
    std::string _oldDisplay;
    std::string _oldDriver;
};

} // namespace brumvale
