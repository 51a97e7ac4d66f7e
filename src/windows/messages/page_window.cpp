/*
 * Shows a titled page of text with an OK button in a single, reused window. The facade fills it
 * and opens it as a child window; Build sets up a column that grows with the text up to a limit.
 */
#include "windows/messages/page_window.h"

#include "content/texts/local_texts.h"
#include "engine/widgets/scroll_view.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

constexpr float kTextWidth = 640.0f;
/// A page that is taller scrolls.
constexpr float kMostHeight = 380.0f;

} // namespace

void UserInterface::ShowPageWindow(const std::string& title, const std::string& text) {
    auto& window = SingleWindow<PageWindow>();
    window.SetData(title, text);
    Windows().OpenChild(window);
}

void PageWindow::Build() {
    using namespace kit;
    // The column is one gap wider than the text on either side, so the paragraph keeps its full
    // width.
    const Element scroller = ScrollColumn(kTextWidth + 2 * skin::kGap, kAuto)
                                 .MaxSize(kAuto, kMostHeight)
                                 .Add(Paragraph({}, kTextWidth).Into(_text));
    Mount(Dialog({}, Column(Well(scroller.Into(_scroller)),
                            Row(Button({}, Tone::Primary, {this, &PageWindow::OnCloseClick})
                                    .Named("OkButton")
                                    .Into(_button)))));
}

void PageWindow::SetData(const std::string& title, const std::string& text) {
    SetTitle(title);
    // The text is shown as given: a written \n is not turned into a line break here.
    _text->SetText(text);
    _button->SetTitle(LocalTexts::BtnOk());
    // The scroller outlives the page, so without this a new text would open where the last one was
    // left.
    _scroller->SetPosition(0.0f);
}

} // namespace brumvale
