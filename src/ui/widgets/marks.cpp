/*
 * Small indicators that turn a value into a label, a fill or a node's visibility. Each writes
 * straight to the widgets it was given; Badge alone also keeps its value, so that it can apply it
 * again on start.
 */
#include "ui/widgets/marks.h"

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

#include <fmt/format.h>

#include <cmath>

namespace brumvale {
namespace {

constexpr engine::Color kTooFewColor{0.6f, 0.6f, 0.6f, 1.0f};

} // namespace

TextMark::TextMark(engine::Label& text) : _text(text) {}

void TextMark::SetText(std::string text) {
    _text->SetText(std::move(text));
}

Badge::Badge(engine::Label* valueText) : _valueText(valueText) {}

void Badge::SetValue(std::string value) {
    _value = std::move(value);
    Update();
}

void Badge::Update() {
    if (_valueText) {
        _valueText->SetText(_value);
    }
    // Compares the exact text: "00" would still show. A badge that was never given a value hides
    // on start.
    node().SetActive(!_value.empty() && _value != "0");
}

ProgressMeter::ProgressMeter(engine::Image& fill, engine::Label& text) : _fill(fill), _text(text) {
    SetValue(0.0f);
}

float ProgressMeter::value() const {
    return _fill->fillAmount();
}

void ProgressMeter::SetValue(float share) {
    _fill->SetFillAmount(std::isnan(share) ? 0.0f : share);
}

void ProgressMeter::SetText(std::string text) {
    _text->SetText(std::move(text));
}

void ProgressMeter::SetCount(int have, int total) {
    // 3 of 5 fills 0.6. The check also avoids a division by zero.
    SetValue(total > 0 ? static_cast<float>(have) / static_cast<float>(total) : 1.0f);
    SetText(fmt::format("{}/{}", have, total));
}

void TextColorSetter::SetRequiredCount(engine::Label& text, int have, int required) {
    // Having exactly the required count is enough: 5/5 is not grey.
    text.SetColor(have < required ? kTooFewColor : engine::Color{});
    text.SetText(fmt::format("{}/{}", have, required));
}

} // namespace brumvale
