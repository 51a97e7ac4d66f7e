#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brumvale::artgen {

/// Red, green, blue and straight alpha, each from 0 to 1.
using Color = glm::vec4;

/// A line of a description file. The name is owned by the parsed file.
struct Location {
    std::string_view file;
    int line = 0;
};

/// A mistake in a description; the message begins with its file and line.
class ArtError : public std::runtime_error {
public:
    ArtError(const Location& where, const std::string& message);
};

/// A wrong value, found where the line is not known. `At` turns it into an `ArtError`.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work`, blaming `where` for any wrong value that it meets.
template <class Work>
decltype(auto) At(const Location& where, Work&& work) {
    try {
        return work();
    } catch (const ValueError& error) {
        throw ArtError(where, error.what());
    }
}

/// A running FNV-1a hash, the same on every run.
class Hasher {
public:
    void AddText(std::string_view text);
    template <class Plain>
    void Add(const Plain& plain) {
        AddText({reinterpret_cast<const char*>(&plain), sizeof plain});
    }
    std::uint64_t value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325;
};

/// A small random sequence that depends on nothing but its seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}
    float Between(float low, float high);

private:
    std::uint64_t _state;
};

/// What an expression gives: a number, a text, a colour or a list. Asking for the wrong kind throws.
class Value {
public:
    using List = std::vector<Value>;

    Value(double number = 0) : _data(number) {}
    Value(std::string text) : _data(std::move(text)) {}
    Value(Color color) : _data(color) {}
    Value(List list) : _data(std::move(list)) {}

    template <class Kind>
    bool Is() const {
        return std::holds_alternative<Kind>(_data);
    }
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    const std::string& AsText() const;
    Color AsColor() const;
    const List& AsList() const;
    /// The element of a list; throws when there is none at `index`.
    const Value& Item(std::size_t index) const;
    /// False for 0, the empty text and the empty list.
    bool IsTrue() const;
    std::string ToString() const;
    void AddTo(Hasher& hasher) const;

    bool operator==(const Value& other) const { return _data == other._data; }

private:
    template <class Kind>
    const Kind& As(std::string_view kindName) const;

    std::variant<double, std::string, Color, List> _data;
};

} // namespace brumvale::artgen
