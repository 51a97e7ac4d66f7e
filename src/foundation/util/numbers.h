#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brumvale {

// Strict, locale-free parsing: the whole text must be one decimal number in the type's range. Blanks around
// it and a leading "+" are allowed; "nan" and "inf" are not numbers.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::uint32_t> TryParseUInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// The same, throwing std::invalid_argument.
int ParseInt(std::string_view text);
std::uint32_t ParseUInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// Up to 15 significant digits, without trailing zeros: "12.5", "3", "1E+20".
std::string NumberToString(double value);
/// The same with up to 7 significant digits.
std::string NumberToString(float value);

// Truncation toward zero that is defined for every value: NaN gives 0, a value out of range the nearest
// limit.
int TruncateToInt(double value);
std::uint32_t TruncateToUInt(double value);
std::int64_t TruncateToLong(double value);

} // namespace brumvale
