#pragma once

#include "foundation/geometry/point.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brumvale {

/// Countdown texts, text variants and a few other helpers.
class Utils {
public:
    // The unit letters of the countdowns, replaced once the texts of the player's language are known.
    static inline std::string SECONDS_LETTER = "с";
    static inline std::string MINUTES_LETTER = "м";
    static inline std::string HOURS_LETTER = "ч";
    static inline std::string DAYS_LETTER = "д";

    /// "01:02:05"; from one day on, days and hours with their letters.
    static std::string secondsLeftToHuman(double seconds);
    /// "02:05"; whole hours are dropped.
    static std::string secondsLeftToHuman_MM_SS(double seconds);
    /// The parts that are not zero, each with its letter and a space; from one day on, days and hours.
    static std::string secondsLeftToHuman2(double seconds);
    /// "1:02:05" or "02:05"; from one day on, days and hours.
    static std::string secondsLeftToHuman3(double seconds);

    /// Replaces each group such as "{Anna#Ivan#Olga}" with the variant that `random` picks.
    static std::string convertVariabilityText(std::string text, double random, char separator);
    static std::string addZeroes(double n, int cnt);
    static bool stringEndsWith(std::string_view str, std::string_view end) { return str.ends_with(end); }
    /// Texts already hold their line breaks as they are to be shown.
    static std::string fixNewlines(std::string text) { return text; }
    /// What stands before the first colon.
    static std::optional<std::string> getUrlProtocol(std::string_view url);
    /// The device's clock; the game's own time is TimeManager's.
    static std::uint32_t GetCurrentUnixTime();
    /// A uniformly random point of the parallelogram a, b, c, d; also written to `result` when given.
    static Point getRandomPointInParallelogram(const Point& a, const Point& b, const Point& c, const Point& d,
                                               Point* result = nullptr);
};

} // namespace brumvale
