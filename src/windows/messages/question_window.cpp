/*
 * Lays out a speaking character with a question above a cancel and an OK button. A derived window
 * calls MountQuestion once from Build, then Ask whenever the wording changes.
 */
#include "windows/messages/question_window.h"

#include "ui/kit/kit.h"

#include <utility>

namespace brumvale {

void QuestionWindow::MountQuestion(std::string_view npc, engine::Callback onOk, engine::Callback onCancel) {
    using namespace kit;
    Mount(Dialog(
        {}, Column(Speech(Portrait(npc), Paragraph({}, 380).Into(_question)),
                   Row(Button({}, Tone::Quiet, std::move(onCancel)).Named("CancelButton").Into(_cancelButton),
                       Button({}, Tone::Primary, std::move(onOk)).Named("OkButton").Into(_okButton)))));
}

void QuestionWindow::Ask(std::string question, std::string okTitle, std::string cancelTitle,
                         skin::Tone okTone) {
    _question->SetText(std::move(question));
    _okButton->SetTitle(std::move(okTitle));
    // Set on each call, so that a danger tone from one question does not stay for the next.
    _okButton->SetTone(okTone);
    _cancelButton->SetTitle(std::move(cancelTitle));
}

} // namespace brumvale
