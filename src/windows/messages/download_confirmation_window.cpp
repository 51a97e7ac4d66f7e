/*
 * Asks whether to download more data and passes the answer to the caller's two callbacks. The
 * facade fills the single window, connects the callbacks to its signals and opens it as a child
 * window.
 */
#include "windows/messages/download_confirmation_window.h"

#include "content/records/constants.h"
#include "content/texts/local_texts.h"
#include "engine/widgets/button.h"
#include "foundation/util/string_utils.h"
#include "ui/facade/user_interface.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

constexpr std::int64_t kBytesPerMegabyte = 1 << 20;

} // namespace

void UserInterface::ShowDownloadConfirmationWindow(std::int64_t size, engine::Callback callback,
                                                   engine::Callback cancelCallback) {
    auto& window = SingleWindow<DownloadConfirmationWindow>();
    // A request that is already open keeps its listeners. Going on would clear them in Initialize
    // and leave the first caller without an answer.
    if (Windows().IsWindowInStack(window)) {
        return;
    }
    // Has to come before the two Add calls, since it clears both signals and would drop the new
    // callbacks.
    window.Initialize(size);
    window.OkClick.Add(std::move(callback));
    window.CancelClick.Add(std::move(cancelCallback));
    Windows().OpenChild(window);
}

void DownloadConfirmationWindow::Build() {
    MountQuestion(NPC::SECRETARY, {this, &DownloadConfirmationWindow::OnOkClick},
                  {this, &DownloadConfirmationWindow::OnCancelClick});
    // Whoever asked is waiting for one of the two answers.
    _closeButton->node().SetActive(false);
}

void DownloadConfirmationWindow::Initialize(std::int64_t size) {
    // Whole division rounds down: 5767168 bytes, which is 5.5 megabytes, reads as 5, and less than
    // one megabyte reads as 0.
    Ask(StringUtils::Replace(LocalTexts::UpdateRequired(), "{0}", std::to_string(size / kBytesPerMegabyte)),
        LocalTexts::BtnOk(), LocalTexts::BtnCancel());
    ClearEvents();
}

void DownloadConfirmationWindow::ClearEvents() {
    OkClick.Clear();
    CancelClick.Clear();
}

} // namespace brumvale
