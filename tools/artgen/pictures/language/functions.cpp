/*
 * Evaluates the operators and functions of the description language by name. CallFunction receives
 * the operands as one list, handles the two functions that need the random generator itself, and
 * looks up the rest in kFunctions. Operands are already computed when they arrive, so no entry can
 * skip the work of one it does not use. Truth is a plain number, 1 or 0, and bad input is reported
 * as a ValueError.
 */
#include "artgen/pictures/language/functions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <unordered_map>

namespace brumvale::artgen {
namespace {

using Operands = const Value&;
using Function = std::function<Value(Operands)>;
using Arithmetic = double (*)(double, double);

/// Arithmetic on numbers, and element by element on lists.
Value Combine(const Value& left, const Value& right, Arithmetic operation) {
    // A single number is paired with each element of a list, so the list 1, 2 plus 10 gives 11,
    // 12. With two lists the left one sets the length, and nested lists are handled by recursion.
    const bool leftIsList = left.Is<Value::List>();
    const bool rightIsList = right.Is<Value::List>();
    if (!leftIsList && !rightIsList) {
        const double result = operation(left.AsNumber(), right.AsNumber());
        // Catches infinity as well as NaN: 1 / 0, 5 % 0 and a power that overflows all end here.
        if (!std::isfinite(result)) {
            throw ValueError("the result is not a number (a division by zero?)");
        }
        return result;
    }
    Value::List results;
    for (std::size_t i = 0; i < (leftIsList ? left : right).AsList().size(); ++i) {
        results.push_back(
            Combine(leftIsList ? left.Item(i) : left, rightIsList ? right.Item(i) : right, operation));
    }
    return results;
}

// The operation is a plain function pointer, so the lambdas given to it must capture nothing.
Function Binary(Arithmetic operation) {
    return [operation](Operands in) { return Combine(in.Item(0), in.Item(1), operation); };
}

Function Unary(double (*operation)(double)) {
    return [operation](Operands in) { return operation(in.Item(0).AsNumber()); };
}

Value Truth(bool condition) {
    return condition ? 1.0 : 0.0;
}

Value Range(Operands in) {
    Value::List numbers;
    // Both ends are included and the step is 1: 1 to 4 gives four numbers, 0.5 to 2 gives 0.5 and
    // 1.5, and an end below the start gives an empty list.
    for (double number = in.Item(0).AsNumber(); number <= in.Item(1).AsNumber(); ++number) {
        numbers.emplace_back(number);
    }
    return numbers;
}

/// `count` evenly spaced numbers from the first operand to the second; a single one lies midway.
Value Spread(Operands in) {
    const int count = static_cast<int>(in.Item(2).AsNumber());
    Value::List numbers;
    for (int i = 0; i < count; ++i) {
        // Three numbers from 0 to 10 are 0, 5 and 10. The test on count keeps a single number from
        // dividing by zero; a count of 0 or less gives an empty list.
        numbers.emplace_back(
            std::lerp(in.Item(0).AsNumber(), in.Item(1).AsNumber(), count > 1 ? i / (count - 1.0) : 0.5));
    }
    return numbers;
}

Value Join(Operands in) {
    std::string text;
    for (const Value& piece : in.AsList()) {
        text += piece.ToString();
    }
    return text;
}

Value Mix(Operands in) {
    // The first operand alone decides between colours and numbers. The weight is not clamped for
    // numbers: from 10 to 20, 0.25 gives 12.5 and 1.5 gives 25.
    if (in.Item(0).Is<Color>()) {
        return glm::mix(in.Item(0).AsColor(), in.Item(1).AsColor(), in.Item(2).AsFloat());
    }
    return std::lerp(in.Item(0).AsNumber(), in.Item(1).AsNumber(), in.Item(2).AsNumber());
}

Value Element(Operands in) {
    const double index = in.Item(1).AsNumber();
    // Must come before the cast, as converting a negative double to an unsigned type is undefined.
    // Fractions are cut off, so 1.7 selects the second element.
    if (index < 0) {
        throw ValueError("an index is negative");
    }
    return in.Item(0).Item(static_cast<std::size_t>(index));
}

/// A gradient is a list that begins with the name of its kind.
Function Gradient(std::string kind) {
    return [kind = std::move(kind)](Operands in) {
        Value::List gradient = in.AsList();
        gradient.insert(gradient.begin(), kind);
        return gradient;
    };
}

// The remainder takes the sign of the divisor, so -1 % 3 is 2 and angles or indices wrap evenly
// below zero. Comparisons such as < go through Combine and give a list of 1s and 0s for lists,
// while == compares two whole values and gives one number. sin and cos take degrees.
const std::unordered_map<std::string, Function> kFunctions{
    {"+", Binary([](double a, double b) { return a + b; })},
    {"-", Binary([](double a, double b) { return a - b; })},
    {"*", Binary([](double a, double b) { return a * b; })},
    {"/", Binary([](double a, double b) { return a / b; })},
    {"%", Binary([](double a, double b) { return a - b * std::floor(a / b); })},
    {"<", Binary([](double a, double b) -> double { return a < b; })},
    {">", Binary([](double a, double b) -> double { return a > b; })},
    {"<=", Binary([](double a, double b) -> double { return a <= b; })},
    {">=", Binary([](double a, double b) -> double { return a >= b; })},
    {"min", Binary([](double a, double b) { return std::min(a, b); })},
    {"max", Binary([](double a, double b) { return std::max(a, b); })},
    {"pow", Binary([](double a, double b) { return std::pow(a, b); })},
    {"abs", Unary([](double a) { return std::abs(a); })},
    {"floor", Unary([](double a) { return std::floor(a); })},
    {"sin", Unary([](double degrees) { return std::sin(glm::radians(degrees)); })},
    {"cos", Unary([](double degrees) { return std::cos(glm::radians(degrees)); })},
    {"==", [](Operands in) { return Truth(in.Item(0) == in.Item(1)); }},
    {"!=", [](Operands in) { return Truth(in.Item(0) != in.Item(1)); }},
    {"&&", [](Operands in) { return Truth(in.Item(0).IsTrue() && in.Item(1).IsTrue()); }},
    {"||", [](Operands in) { return Truth(in.Item(0).IsTrue() || in.Item(1).IsTrue()); }},
    {"!", [](Operands in) { return Truth(!in.Item(0).IsTrue()); }},
    {"when", [](Operands in) { return in.Item(in.Item(0).IsTrue() ? 1 : 2); }},
    {"list", [](Operands in) { return in; }},
    {"count", [](Operands in) { return static_cast<double>(in.Item(0).AsList().size()); }},
    {"[]", Element},
    {"..", Range},
    {"spread", Spread},
    {"join", Join},
    {"mix", Mix},
    {"light", [](Operands in) { return Shade(in.Item(0).AsColor(), in.Item(1).AsFloat()); }},
    {"dark", [](Operands in) { return Shade(in.Item(0).AsColor(), -in.Item(1).AsFloat()); }},
    {"alpha", [](Operands in) { return Color(glm::vec3(in.Item(0).AsColor()), in.Item(1).AsFloat()); }},
    {"linear", Gradient("linear")},
    {"radial", Gradient("radial")},
};

} // namespace

// Keeps alpha and works on the other channels. At amount -1 a channel of 0.5 is mixed 70% towards
// its square 0.25, giving 0.325, and then multiplied by 0.15, giving about 0.049.
Color Shade(Color color, float amount) {
    constexpr glm::vec3 kSunlight{1, 1, 0.92f};
    // Squaring a negative channel would make it positive, so negatives become 0 first.
    const glm::vec3 rgb = glm::max(glm::vec3(color), 0.0f);
    if (amount >= 0) {
        return {glm::mix(rgb, kSunlight, amount), color.a};
    }
    // Squaring deepens the hue, where plain scaling would turn it grey.
    return {glm::mix(rgb, rgb * rgb, -amount * 0.7f) * (1 + amount * 0.85f), color.a};
}

Value CallFunction(const std::string& name, const Value& operands, Random& random) {
    if (name == "rand") {
        return random.Between(operands.Item(0).AsFloat(), operands.Item(1).AsFloat());
    }
    if (name == "pick") {
        // Chooses among the operands themselves, so a list given as the only operand counts as one
        // choice. The cast cuts off the fraction: a draw of 1.7 selects the second operand.
        return operands.Item(
            static_cast<std::size_t>(random.Between(0, static_cast<float>(operands.AsList().size()))));
    }
    const auto found = kFunctions.find(name);
    if (found == kFunctions.end()) {
        throw ValueError("unknown function " + name);
    }
    return found->second(operands);
}

} // namespace brumvale::artgen
