#pragma once

#include "engine/input/keys.h"
#include "engine/text/text_style.h"
#include "engine/widgets/control.h"

#include <string>

namespace brumvale::engine {

/// One line of text that the player edits after a click. It makes its own label, placeholder and caret inside
/// the padding, and has no size of its own: give its widget one, and the node an Image for a frame.
class TextField : public Control, public KeyHandler {
public:
    explicit TextField(TextStyle style = {}, Color color = Color::Hex(0x000000),
                       Insets padding = {14.0f, 4.0f});

    /// After each edit by the player.
    Signal<const std::string&> Changed;
    /// On Enter.
    Signal<const std::string&> Submitted;
    /// Whenever the editing ends, by Enter, Escape or a press elsewhere.
    Signal<const std::string&> EditEnded;

    /// UTF-8.
    std::string text() const;
    /// Cut to the greatest length; emits nothing.
    void SetText(std::string_view text);
    /// Shown faintly while the field is empty.
    void SetPlaceholder(std::string text);
    /// In characters; 0 is no limit.
    void SetMaxLength(int length) { _maxLength = length; }
    void SetDigitsOnly(bool digitsOnly) { _digitsOnly = digitsOnly; }

    void Focus();
    bool focused() const;

    void OnKey(Key key) override;
    void OnText(std::string_view text) override;
    void OnFocusLost() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool Insert(std::string_view text);
    void Erase(size_t index);
    void Blur();
    void MoveCaret(size_t index);
    void ShowText();

    TextStyle _style;
    Color _color;
    Insets _padding;
    std::u32string _characters;
    std::string _placeholder;
    Handle<Widget> _window;
    Handle<Label> _label;
    Handle<Image> _caret;
    size_t _caretIndex = 0;
    double _caretMovedAt = 0.0;
    int _maxLength = 0;
    bool _digitsOnly = false;
};

} // namespace brumvale::engine
