/*
 * Implements checked access to a Value, along with hashing, random numbers and error texts. The
 * typed readers go through As, which throws a ValueError that shows the value found. ToString and
 * AddTo test the kind before they read, and walk nested lists by recursion.
 */
#include "artgen/pictures/language/value.h"

#include <fmt/format.h>

namespace brumvale::artgen {

ArtError::ArtError(const Location& where, const std::string& message)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file, where.line, message)) {}

void Hasher::AddText(std::string_view text) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    for (const unsigned char byte : text) {
        _value = (_value ^ byte) * kPrime;
    }
    // Mixing in the length marks where each text ends, so adding "ab" and then "c" differs from
    // adding "a" and then "bc".
    _value = (_value ^ text.size()) * kPrime;
}

float Random::Between(float low, float high) {
    // SplitMix64: neighbouring seeds give unrelated sequences.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The top 24 bits fit a float exactly and give a fraction from 0 to just under 1: if they hold
    // 1 << 23, the result between 2 and 4 is 3.
    return low + (high - low) * static_cast<float>(bits >> 40) / (1 << 24);
}

template <class Kind>
const Kind& Value::As(std::string_view kindName) const {
    if (!Is<Kind>()) {
        throw ValueError(fmt::format("expected {}, found {}", kindName, ToString()));
    }
    return std::get<Kind>(_data);
}

double Value::AsNumber() const {
    return As<double>("a number");
}

const std::string& Value::AsText() const {
    return As<std::string>("a text");
}

Color Value::AsColor() const {
    return As<Color>("a colour");
}

const Value::List& Value::AsList() const {
    return As<List>("a list");
}

const Value& Value::Item(std::size_t index) const {
    if (index >= AsList().size()) {
        throw ValueError(fmt::format("the list {} is too short", ToString()));
    }
    return AsList()[index];
}

bool Value::IsTrue() const {
    // Values of different kinds are unequal, so a colour is always true, even a black one, and so
    // is the text "0".
    return *this != Value(0.0) && *this != Value(std::string()) && *this != Value(List());
}

std::string Value::ToString() const {
    if (Is<double>()) {
        return fmt::format("{:g}", AsNumber());
    }
    if (Is<std::string>()) {
        return AsText();
    }
    if (Is<Color>()) {
        // Adding a half rounds to the nearest byte, as the conversion to int cuts off: 0.5 gives
        // 128, written as 80.
        const glm::ivec4 bytes(AsColor() * 255.0f + 0.5f);
        return fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
    }
    std::string items;
    for (const Value& item : AsList()) {
        items += (items.empty() ? "" : ",") + item.ToString();
    }
    return "(" + items + ")";
}

void Value::AddTo(Hasher& hasher) const {
    // The kind goes in first, so changing the order of the variant's types changes the hashes.
    hasher.Add(static_cast<char>(_data.index()));
    if (Is<double>()) {
        hasher.Add(AsNumber());
    } else if (Is<std::string>()) {
        hasher.AddText(AsText());
    } else if (Is<Color>()) {
        hasher.Add(AsColor());
    } else {
        hasher.Add(AsList().size());
        for (const Value& item : AsList()) {
            item.AddTo(hasher);
        }
    }
}

} // namespace brumvale::artgen
