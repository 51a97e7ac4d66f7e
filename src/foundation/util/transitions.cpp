/*
 * Keeps a table from names to easing functions and hands out copies of them. The basic curves are
 * plain functions of the progress, and the two-phase ones are joined from pairs of these by
 * easeCombined. The table is created with its defaults on first use, so lookup and registration
 * need no set-up call. Registering changes it for all later lookups, but functions already handed
 * out stay as they were.
 */
#include "foundation/util/transitions.h"

#include <cmath>
#include <map>
#include <numbers>

namespace brumvale::Transitions {
namespace {

using Table = std::map<std::string, Function>;

constexpr double kOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticDecay = 10;
constexpr double kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr double kBounceSteepness = 7.5625;
constexpr double kBounceSpan = 2.75;

// Rounds to float before squaring, so the curves built on it carry single-precision rounding
// although they take and return double.
double Square(double value) {
    const auto single = static_cast<float>(value);
    return single * single;
}

double linear(double r) {
    return r;
}

double easeIn(double r) {
    return r * r * r;
}

double easeOut(double r) {
    return easeIn(r - 1) + 1;
}

// Dips below 0 before it rises: at r = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
// Callers must accept values outside 0..1.
double easeInBack(double r) {
    return Square(r) * ((kOvershoot + 1) * r - kOvershoot);
}

double easeOutBack(double r) {
    return Square(r - 1) * ((kOvershoot + 1) * (r - 1) + kOvershoot) + 1;
}

// A sine wave whose amplitude is 2 to the power of `exponent`. The shift by a quarter period makes
// it start at -1 for time 0, which easeOutElastic lifts to 0.
double Oscillation(double time, double exponent) {
    return std::exp2(static_cast<float>(exponent)) *
           std::sin(static_cast<float>((time - kElasticPeriod / 4) * kTwoPi / kElasticPeriod));
}

double easeInElastic(double r) {
    return r == 0 || r == 1 ? r : -Oscillation(r - 1, kElasticDecay * (r - 1));
}

// The ends are returned exactly, because the formula misses the goal slightly: at r = 1 it would
// give about 1.0005.
double easeOutElastic(double r) {
    return r == 0 || r == 1 ? r : Oscillation(r, -kElasticDecay * r) + 1;
}

// Four parabolas with the same steepness, each touching 1 where it meets the next. As 2.75 squared
// is 7.5625, the first reaches 1 at r = 1 / 2.75. The second has its low point of 0.75 at 1.5 /
// 2.75 and is back at 1 at 2 / 2.75, since 0.25 + 0.75 = 1.
double easeOutBounce(double r) {
    const auto arc = [r](double middle, double height) {
        return kBounceSteepness * Square(r - middle / kBounceSpan) + height;
    };
    if (r < 1 / kBounceSpan) {
        return arc(0, 0);
    }
    if (r < 2 / kBounceSpan) {
        return arc(1.5, 0.75);
    }
    return r < 2.5 / kBounceSpan ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

double easeInBounce(double r) {
    return 1 - easeOutBounce(1 - r);
}

// Runs `start` over the first half and `end` over the second, each squeezed to half the time and
// half the height. With easeIn and easeOut, 0.25 gives 0.125 / 2 = 0.0625 and 0.75 gives 0.875 / 2
// + 0.5 = 0.9375. The pointers are captured by value, so the result may outlive this call.
Function easeCombined(double (*start)(double), double (*end)(double)) {
    return [=](double r) { return r < 0.5 ? start(2 * r) / 2 : end(2 * (r - 0.5)) / 2 + 0.5; };
}

Table Defaults() {
    return {
        {LINEAR, linear},
        {EASE_IN, easeIn},
        {EASE_OUT, easeOut},
        {EASE_IN_OUT, easeCombined(easeIn, easeOut)},
        {EASE_OUT_IN, easeCombined(easeOut, easeIn)},
        {EASE_IN_BACK, easeInBack},
        {EASE_OUT_BACK, easeOutBack},
        {EASE_IN_OUT_BACK, easeCombined(easeInBack, easeOutBack)},
        {EASE_OUT_IN_BACK, easeCombined(easeOutBack, easeInBack)},
        {EASE_IN_ELASTIC, easeInElastic},
        {EASE_OUT_ELASTIC, easeOutElastic},
        {EASE_IN_OUT_ELASTIC, easeCombined(easeInElastic, easeOutElastic)},
        {EASE_OUT_IN_ELASTIC, easeCombined(easeOutElastic, easeInElastic)},
        {EASE_IN_BOUNCE, easeInBounce},
        {EASE_OUT_BOUNCE, easeOutBounce},
        {EASE_IN_OUT_BOUNCE, easeCombined(easeInBounce, easeOutBounce)},
        {EASE_OUT_IN_BOUNCE, easeCombined(easeOutBounce, easeInBounce)},
    };
}

// A local static is built on the first call, so the table is ready even for code that runs during
// static initialization.
Table& Registered() {
    static Table table = Defaults();
    return table;
}

} // namespace

Function getTransition(const std::string& name) {
    return Registered().at(name);
}

void Register(const std::string& name, Function function) {
    Registered()[name] = std::move(function);
}

void registerDefaults() {
    // Assigning a whole new table also restores defaults that were replaced under their own names.
    Registered() = Defaults();
}

} // namespace brumvale::Transitions
