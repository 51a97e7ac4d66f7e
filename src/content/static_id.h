#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brumvale {

/// A constant id: a string_view of a literal that also passes wherever a std::string is wanted.
struct StaticId : std::string_view {
    consteval StaticId(const char* literal) : std::string_view(literal) {}

    operator std::string() const { return {data(), size()}; }
};

template <class Left, class Right>
std::string operator+(const Left& left, const Right& right) requires(std::same_as<Left, StaticId> ||
                                                                     std::same_as<Right, StaticId>) {
    return std::string(left).append(right);
}

struct IdHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// A map by id whose `find` and `contains` take a string_view without copying it.
template <class Value>
using IdMap = std::unordered_map<std::string, Value, IdHash, std::equal_to<>>;

} // namespace brumvale
