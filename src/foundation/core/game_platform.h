#pragma once

#include <string>

/// The platform names that the game server knows.
namespace brumvale::GamePlatform {

inline constexpr const char* PlatformIOS = "ios";
inline constexpr const char* PlatformAndroid = "android";
inline constexpr const char* PlatformCanvas = "canvas";
inline constexpr const char* PlatformUnknown = "unknown";

/// The name under which this client signs in and buys.
inline std::string AsString() {
    return PlatformAndroid;
}

} // namespace brumvale::GamePlatform
