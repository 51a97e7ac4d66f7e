/*
 * Turns durations into countdown texts, fills in text variants and offers small helpers for
 * numbers, URLs, time and random points. The countdown functions all split the seconds through
 * Countdown and differ only in how they print the parts. They read the unit letters anew on each
 * call, so changed letters show in the next text.
 */
#include "foundation/util/utils.h"

#include "engine/core/random.h"
#include "engine/scene/clock.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <fmt/format.h>

#include <cmath>

namespace brumvale {
namespace {

constexpr int kSecondsInMinute = 60;
constexpr int kMinutesInHour = 60;
constexpr int kHoursInDay = 24;

struct Countdown {
    // Peels off the units from the smallest up, each remainder being taken before the division
    // that drops it. 93784 leaves 4 seconds and 1563 minutes, then 3 minutes and 26 hours, then 2
    // hours and 1 day.
    explicit Countdown(double total) {
        std::int64_t rest = TruncateToLong(total);
        seconds = rest % kSecondsInMinute;
        rest /= kSecondsInMinute;
        minutes = rest % kMinutesInHour;
        rest /= kMinutesInHour;
        hours = rest % kHoursInDay;
        days = rest / kHoursInDay;
    }

    std::string DaysAndHours() const {
        return fmt::format("{}{} {}{}", days, Utils::DAYS_LETTER, hours, Utils::HOURS_LETTER);
    }
    std::string MinutesAndSeconds() const { return fmt::format("{:02}:{:02}", minutes, seconds); }

    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

std::string PartUnlessZero(std::int64_t count, const std::string& letter) {
    return count > 0 ? fmt::format("{}{} ", count, letter) : "";
}

} // namespace

std::string Utils::secondsLeftToHuman(double seconds) {
    const Countdown left(seconds);
    return left.days >= 1 ? left.DaysAndHours()
                          : fmt::format("{:02}:{}", left.hours, left.MinutesAndSeconds());
}

std::string Utils::secondsLeftToHuman_MM_SS(double seconds) {
    return Countdown(seconds).MinutesAndSeconds();
}

// The text ends with a space below one day, and zero seconds give an empty text. With the letters
// h, m and s, 3605 gives "1h 5s " without the zero minutes.
std::string Utils::secondsLeftToHuman2(double seconds) {
    const Countdown left(seconds);
    if (left.days >= 1) {
        return left.DaysAndHours();
    }
    return PartUnlessZero(left.hours, HOURS_LETTER) + PartUnlessZero(left.minutes, MINUTES_LETTER) +
           PartUnlessZero(left.seconds, SECONDS_LETTER);
}

std::string Utils::secondsLeftToHuman3(double seconds) {
    const Countdown left(seconds);
    if (left.days >= 1) {
        return left.DaysAndHours();
    }
    // The hours are not padded, and at zero they vanish together with their colon, while minutes
    // and seconds keep two digits.
    return (left.hours >= 1 ? fmt::format("{}:", left.hours) : "") + left.MinutesAndSeconds();
}

// One `random` serves the whole text, so groups with equally many variants all take the same
// position. The index wraps round: 4.7 is floored to 4, and with three variants 4 mod 3 picks the
// second.
std::string Utils::convertVariabilityText(std::string text, double random, char separator) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) {
            // A group that is never closed is cut off together with everything after it.
            return text.substr(0, open);
        }
        std::string group = text.substr(open, close - open);
        // Removes the opening brace and any further ones inside the group. The variant put in
        // therefore holds no brace, and the search, which resumes at the same position, can't find
        // it again.
        std::erase(group, '{');
        const std::vector<std::string> variants = StringUtils::Split(group, separator);
        // Split returns at least one part, so the divisor is never zero. A negative `random`
        // leaves a negative remainder, which abs turns into a valid index.
        const float pick =
            std::fmod(std::floor(static_cast<float>(random)), static_cast<float>(variants.size()));
        text.replace(open, close - open + 1, variants[TruncateToUInt(std::abs(pick))]);
    }
    return text;
}

std::string Utils::addZeroes(double n, int cnt) {
    // Pads on the left, so "7" with a count of 3 becomes "007", and longer text is not cut. The
    // width is held at 1 or more because fmt rejects a negative one.
    return fmt::format("{:0>{}}", NumberToString(n), std::max(cnt, 1));
}

std::optional<std::string> Utils::getUrlProtocol(std::string_view url) {
    const std::size_t colon = url.find(':');
    // No colon gives no value, whereas a leading colon gives an empty string.
    return colon == std::string_view::npos ? std::nullopt : std::optional(std::string(url.substr(0, colon)));
}

std::uint32_t Utils::GetCurrentUnixTime() {
    return TruncateToUInt(engine::Time().unixNow());
}

Point Utils::getRandomPointInParallelogram(const Point& a, const Point& b, const Point& /*c*/, const Point& d,
                                           Point* result) {
    const double alongB = engine::RandomValue();
    const double alongD = engine::RandomValue();
    // Starts at a and goes a random share along each of the sides to b and d; shares of 0.5 and
    // 0.5 give the centre. The corner c follows from the other three and isn't needed.
    const Point point(a.x + (b.x - a.x) * alongB + (d.x - a.x) * alongD,
                      a.y + (b.y - a.y) * alongB + (d.y - a.y) * alongD);
    if (result) {
        *result = point;
    }
    return point;
}

} // namespace brumvale
