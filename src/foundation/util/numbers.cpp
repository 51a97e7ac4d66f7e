/*
 * Converts between text and numbers, and truncates doubles to integers. The parsing functions
 * share TryParse, which tries the text as it stands before trimming it; the Parse variants turn
 * its empty result into an exception. Truncation never fails and clamps to the limits of the
 * target type.
 */
#include "foundation/util/numbers.h"

#include "foundation/util/string_utils.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace brumvale {
namespace {

/// The whole text as one number, with nothing around it.
template <class Number>
std::optional<Number> ParseBare(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Three checks are needed: the error code catches empty, malformed and out-of-range text, the
    // end pointer catches leftovers as in "12a", and isfinite catches "nan" and "inf", which
    // from_chars accepts for floating types.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    // Nearly every number that is read is bare; only the others are worth trimming.
    if (const std::optional<Number> bare = ParseBare<Number>(text)) {
        return bare;
    }
    text = StringUtils::Trim(text);
    // from_chars takes no leading "+", so one is removed here. "+-5" is left alone, since dropping
    // its plus would let it pass as -5; "++5" still fails on the second plus.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return ParseBare<Number>(text);
}

template <class Number>
Number Parse(std::string_view text, std::string_view kind) {
    const std::optional<Number> number = TryParse<Number>(text);
    if (!number) {
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
    }
    return *number;
}

template <class Integer>
Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    // Both limits are tested before the cast, which is undefined out of range. The upper test must
    // include equality: the largest 64-bit integer rounds up to 2^63 as a double, and casting that
    // value would overflow. Inside the range, -3.9 gives -3.
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<Integer>(value);
}

} // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<std::uint32_t> TryParseUInt(std::string_view text) {
    return TryParse<std::uint32_t>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return TryParse<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

int ParseInt(std::string_view text) {
    return Parse<int>(text, "a 32-bit integer");
}

std::uint32_t ParseUInt(std::string_view text) {
    return Parse<std::uint32_t>(text, "an unsigned 32-bit integer");
}

std::int64_t ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text, "a 64-bit integer");
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text, "a number");
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text, "a number");
}

std::string NumberToString(double value) {
    // Negative zero equals 0 too, so it prints as "0" and not "-0".
    return value == 0 ? "0" : fmt::format("{:.15G}", value);
}

// Seven digits hide the noise of the float format: 0.1f gives "0.1", where fifteen digits would
// give "0.100000001490116".
std::string NumberToString(float value) {
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

int TruncateToInt(double value) {
    return Truncate<int>(value);
}

std::uint32_t TruncateToUInt(double value) {
    return Truncate<std::uint32_t>(value);
}

std::int64_t TruncateToLong(double value) {
    return Truncate<std::int64_t>(value);
}

} // namespace brumvale
