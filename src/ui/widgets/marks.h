#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

#include <string>

namespace brumvale {

/// A small tag with a text.
class TextMark : public engine::Component {
public:
    explicit TextMark(engine::Label& text);

    void SetText(std::string text);

private:
    engine::Handle<engine::Label> _text;
};

/// Tells of a discount.
class SaleLabel : public TextMark {
public:
    using TextMark::TextMark;
};

/// Marks what the player has not seen yet.
class NewMark : public TextMark {
public:
    using TextMark::TextMark;
};

/// A counter on a button, whose node is hidden while the value is empty or "0".
class Badge : public engine::Component {
public:
    /// Null for a badge that is only a dot.
    explicit Badge(engine::Label* valueText);

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);

    void OnStart() override { Update(); }

private:
    void Update();

    engine::Handle<engine::Label> _valueText;
    std::string _value;
};

/// A bar that is filled to a share of its length, with a text on it.
class ProgressMeter : public engine::Component {
public:
    ProgressMeter(engine::Image& fill, engine::Label& text);

    float value() const;
    /// Held to 0..1; what is not a number counts as 0.
    void SetValue(float share);
    void SetText(std::string text);
    /// Both at once: "3/5". Nothing out of nothing is a full bar.
    void SetCount(int have, int total);

private:
    engine::Handle<engine::Image> _fill;
    engine::Handle<engine::Label> _text;
};

namespace TextColorSetter {

/// Writes "have/required", in grey while there is too little and else in white: for an outlined text.
void SetRequiredCount(engine::Label& text, int have, int required);

} // namespace TextColorSetter
} // namespace brumvale
