#pragma once

#include <functional>
#include <string>

/// Named easing functions, each mapping a progress from 0 to 1 to an eased value.
namespace brumvale::Transitions {

using Function = std::function<double(double)>;

inline constexpr const char* LINEAR = "linear";
inline constexpr const char* EASE_IN = "easeIn";
inline constexpr const char* EASE_OUT = "easeOut";
inline constexpr const char* EASE_IN_OUT = "easeInOut";
inline constexpr const char* EASE_OUT_IN = "easeOutIn";
inline constexpr const char* EASE_IN_BACK = "easeInBack";
inline constexpr const char* EASE_OUT_BACK = "easeOutBack";
inline constexpr const char* EASE_IN_OUT_BACK = "easeInOutBack";
inline constexpr const char* EASE_OUT_IN_BACK = "easeOutInBack";
inline constexpr const char* EASE_IN_ELASTIC = "easeInElastic";
inline constexpr const char* EASE_OUT_ELASTIC = "easeOutElastic";
inline constexpr const char* EASE_IN_OUT_ELASTIC = "easeInOutElastic";
inline constexpr const char* EASE_OUT_IN_ELASTIC = "easeOutInElastic";
inline constexpr const char* EASE_IN_BOUNCE = "easeInBounce";
inline constexpr const char* EASE_OUT_BOUNCE = "easeOutBounce";
inline constexpr const char* EASE_IN_OUT_BOUNCE = "easeInOutBounce";
inline constexpr const char* EASE_OUT_IN_BOUNCE = "easeOutInBounce";

/// Throws for a name that is not registered.
Function getTransition(const std::string& name);
/// Adds a function, or replaces the one of that name.
void Register(const std::string& name, Function function);
/// Forgets everything but the functions named above.
void registerDefaults();

} // namespace brumvale::Transitions
