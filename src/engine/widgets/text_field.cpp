/*
 * Edits one line of text held as code points, with a caret index between 0 and their count. Typed
 * and assigned text pass through the same filter in Insert, and edits end in MoveCaret, which
 * bounds the index, restarts the blink and refreshes the label. Only user edits emit Changed. The
 * late frame then slides the text inside its clipped window and puts the caret at its place.
 */
#include "engine/widgets/text_field.h"

#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

#include <cmath>

namespace brumvale::engine {
namespace {

constexpr float kCaretWidth = 2.0f;
constexpr double kBlinkSeconds = 1.0;
constexpr float kPlaceholderAlpha = 0.45f;
constexpr char32_t kDeleteCharacter = 0x7F;

} // namespace

TextField::TextField(TextStyle style, Color color, Insets padding)
    : _style(style), _color(color), _padding(padding) {
    _style.wrap = false;
    _style.minSize = 0.0f;
    _style.colorTags = false;
    SetPressedLook({});
}

void TextField::OnCreate() {
    // The caret is a child of the label and the label of the window, so sliding the label moves
    // the caret along and the window clips both.
    _window = Widget::Of(node().AddChild("Window")).SetIgnoreLayout().Stretch(_padding).SetClips(true);
    _label = _window->node().AddChild("Text").Add<Label>("", _style, _color);
    _label->widget().Pin(anchor::kLeft);
    _caret = _label->node().AddChild("Caret").Add<Image>(_color);
    _caret->widget().Pin(anchor::kLeft).SetSize({kCaretWidth, _style.size});
    ShowText();
}

std::string TextField::text() const {
    return EncodeUtf8(_characters);
}

void TextField::SetText(std::string_view text) {
    _characters.clear();
    // Has to be reset before Insert, which would otherwise insert beyond the end of the emptied
    // string.
    _caretIndex = 0;
    Insert(text);
}

void TextField::SetPlaceholder(std::string text) {
    _placeholder = std::move(text);
    ShowText();
}

void TextField::Focus() {
    if (running() && interactable()) {
        Scene::Get<Input>().SetKeyFocus(this);
        MoveCaret(_characters.size());
    }
}

bool TextField::focused() const {
    const Input* input = Scene::Find<Input>();
    // Uses Find, so asking is fine when there is no Input.
    return input && input->keyFocus() == this;
}

void TextField::Blur() {
    if (focused()) {
        Scene::Get<Input>().SetKeyFocus(nullptr);
    }
}

void TextField::OnFocusLost() {
    EditEnded.Emit(text());
}

bool TextField::Insert(std::string_view text) {
    const size_t before = _characters.size();
    for (const char32_t code : DecodeUtf8(text)) {
        // Outside digits-only mode this drops control characters such as tabs and line breaks.
        const bool allowed =
            _digitsOnly ? code >= '0' && code <= '9' : code >= ' ' && code != kDeleteCharacter;
        // A limit of 0 or less means none. With a limit of 5 and 3 characters present, inserting
        // "12345" keeps "12".
        if (allowed && (_maxLength <= 0 || std::ssize(_characters) < _maxLength)) {
            _characters.insert(_caretIndex++, 1, code);
        }
    }
    MoveCaret(_caretIndex);
    // False when every character was refused, so OnText stays silent.
    return _characters.size() != before;
}

void TextField::Erase(size_t index) {
    // OnKey relies on this test: Backspace at the start passes npos, and Delete at the end passes
    // the size.
    if (index < _characters.size()) {
        _characters.erase(index, 1);
        MoveCaret(index);
        Changed.Emit(text());
    }
}

void TextField::MoveCaret(size_t index) {
    _caretIndex = std::min(index, _characters.size());
    // The blink counts from here, so the caret shows at once after each move.
    _caretMovedAt = Time().game;
    ShowText();
}

void TextField::OnText(std::string_view typed) {
    if (Insert(typed)) {
        Changed.Emit(text());
    }
}

void TextField::OnKey(Key key) {
    switch (key) {
    case Key::Backspace:
        Erase(_caretIndex > 0 ? _caretIndex - 1 : _characters.npos);
        break;
    case Key::Delete:
        Erase(_caretIndex);
        break;
    case Key::Left:
        // The index is unsigned: 0 - 1 would wrap and MoveCaret would take it to the end. Going
        // right needs no such test.
        MoveCaret(_caretIndex > 0 ? _caretIndex - 1 : 0);
        break;
    case Key::Right:
        MoveCaret(_caretIndex + 1);
        break;
    case Key::Home:
        MoveCaret(0);
        break;
    case Key::End:
        MoveCaret(_characters.size());
        break;
    case Key::Enter:
        // Comes before the signal so that a handler can focus the field again without Blur undoing
        // it.
        Blur();
        Submitted.Emit(text());
        break;
    case Key::Escape:
        Blur();
        break;
    default:
        break;
    }
}

void TextField::OnPointerClick(const PointerEvent& event) {
    Focus();
    if (focused()) {
        const std::vector<float> stops = _label->CaretStops();
        const float x = _label->widget().ToLocal(event.position).x;
        // Stops have the same indices as the caret: with stops at 0, 10 and 22, a click at 17
        // gives 2. While the placeholder shows, the stops are its own, and MoveCaret brings the
        // index back to 0.
        MoveCaret(std::ranges::min_element(stops, {}, [x](float stop) { return std::abs(stop - x); }) -
                  stops.begin());
    }
}

void TextField::ShowText() {
    // There is no label before OnCreate, which shows whatever was set by then.
    if (_label) {
        _label->SetText(_characters.empty() ? _placeholder : text());
        _label->SetAlpha(_color.a * (_characters.empty() ? kPlaceholderAlpha : 1.0f));
    }
}

void TextField::OnLateFrame() {
    if (!interactable()) {
        Blur();
    }
    // Lit for the first half of each blink period.
    const bool lit = std::fmod(Time().game - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds * 0.5;
    _caret->SetAlpha(focused() && lit ? _color.a : 0.0f);

    // A text that fits is aligned; a longer one slides just enough to keep the caret in the window.
    Widget& line = _label->widget();
    const float caretX = _label->CaretStops()[_caretIndex];
    // Leaves room for the caret after the last character; never negative, so the clamp below has
    // its bounds in order.
    const float room = std::max(0.0f, _window->size().x - kCaretWidth);
    const float spare = room - line.size().x;
    // Keeps the caret between 0 and room, changing the old slide as little as possible. With room
    // 200, text 300 and the caret at 260, a slide of 0 becomes -60; moving the caret back to 240
    // leaves it there.
    const float slide = std::clamp(focused() ? line.shift().x : 0.0f, -caretX, room - caretX);
    line.SetShift(
        {spare >= 0.0f ? spare * LeadingShare(_style.align) : std::clamp(slide, spare, 0.0f), 0.0f});
    _caret->widget().SetShift({caretX, 0.0f});
}

void TextField::OnDisable() {
    Control::OnDisable();
    // Gives up the key focus, so a disabled field does not keep it.
    Blur();
}

} // namespace brumvale::engine
