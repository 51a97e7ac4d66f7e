/*
 * Shows a picture, a text and an OK button in a pooled window. The facade takes a window from the
 * pool, fills it and opens it through the windows manager; once hidden, it goes back to the pool.
 * Closing runs the caller's callback first and then, if asked, opens the missions list.
 */
#include "windows/messages/announcement_window.h"

#include "content/texts/vantrel_texts.h"
#include "foundation/util/string_utils.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

constexpr engine::Vec2 kPictureSize{560.0f, 300.0f};

} // namespace

void UserInterface::ShowAnnouncementWindow(const std::string& url, const std::string& text,
                                           const std::string& title, engine::Callback closeCallback,
                                           bool fromMissionsList) {
    // Pooled rather than single, so that several announcements can wait in a row, each holding its
    // own data.
    auto& window = TakeFromPool<AnnouncementWindow>();
    window.SetData(url, text, title, std::move(closeCallback), fromMissionsList);
    Windows().OpenMain(window);
}

void AnnouncementWindow::Build() {
    using namespace kit;
    const Element dialog =
        Dialog({}, Column(Well(ItemIcon().Size(kPictureSize.x, kPictureSize.y).Into(_picture)),
                          Paragraph({}, kPictureSize.x).Into(_text),
                          Row(Button({}, Tone::Primary, {this, &AnnouncementWindow::OnCloseClick})
                                  .Named("OkButton")
                                  .Into(_button))));
    // A comic is told in pages, one window each, queued one after another: a close button on a page would
    // only turn to the next one. OK, which says so, is the one way on.
    dialog.node().FindByName("CloseButton")->DestroyNow();
    Mount(dialog);
    CloseClick.Add({this, &AnnouncementWindow::OnClosed});
}

void AnnouncementWindow::SetData(const std::string& url, const std::string& text, const std::string& title,
                                 engine::Callback closeCallback, bool fromMissionsList) {
    _picture->Load(url);
    // A text may carry a line break as two characters, a backslash and an n; a text written as
    // One\nTwo shows on two lines.
    _text->SetText(StringUtils::Replace(text, "\\n", "\n"));
    SetTitle(title);
    _fromMissionsList = fromMissionsList;
    _closeCallback = std::move(closeCallback);
    // Build leaves the button blank, so the caption is supplied with each filling.
    _button->SetTitle(VantrelTexts::TXT_BTN_OK);
}

void AnnouncementWindow::afterWindowHidden() {
    UserInterface::Instance().ReturnToPool(*this);
}

void AnnouncementWindow::OnClosed() {
    // The member is emptied before the callback runs, so a pooled window does not hold on to what
    // the callback captured, and it cannot run a second time.
    std::exchange(_closeCallback, {})();
    if (_fromMissionsList) {
        UserInterface::Instance().ShowMissionsListWindow();
    }
}

} // namespace brumvale
