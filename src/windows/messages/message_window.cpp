/*
 * Shows what a character says in pooled windows that play as one conversation. The facade fills a
 * window, counts it as open and marks it as queued if others were open before it. Showing resets
 * the animation and lets a new speaker step in; hiding lowers the count, fades the words if
 * another message waits, and runs the follow-up. The last speaker is shared by the windows through
 * a scene system.
 */
#include "windows/messages/message_window.h"

#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "foundation/util/string_utils.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

struct Conversation : engine::System {
    std::string lastSpeaker;
};

// The state names are the triggers that ShowNext, HidePrevious and ResetAnimation set. Default
// restores both the portrait's size and the bubble's opacity, because HidePrevious ends with the
// bubble invisible and the window is used again.
engine::AnimatorController ConversationStates() {
    using namespace engine::anim;
    return {State("Default", Scale(1.0f, "Portrait"), Fade(1.0f, "Bubble")),
            State("ShowNext", Scale({{0, 0.3f}, {0.4f, 1, Ease::OutBack}}, "Portrait")),
            State("HidePrevious", Fade({{0, 1}, {0.06f, 0}}, "Bubble"))};
}

} // namespace

void UserInterface::ShowMessageWindow(const std::string& title, const std::string& text,
                                      const std::string& npc, bool child, engine::Callback closeCallback,
                                      const PriceList& price) {
    auto& window = TakeFromPool<MessageWindow>();
    window.SetTitle(title);
    window.SetText(text);
    window.SetNpc(NPC::GetCorrectNPC(npc));
    window.SetPrice(price);
    // A pooled window may have been built before the texts were loaded.
    window.SetButtonText(VantrelTexts::TXT_BTN_OK);
    // Set after SetNpc, which compares the new speaker with the one before; set earlier, a new
    // speaker would be compared with itself and not step in.
    MessageWindow::PreviousWindowNPC() = npc;
    window.CloseCallback = std::move(closeCallback);
    // The count includes this window: the first message gives 1 > 1, not queued, and a second one
    // opened meanwhile gives 2 > 1, queued.
    window.SetInQueue(++_openMessageWindows > 1);
    Windows().Open(window, child);
}

void UserInterface::OnMessageWindowClose(MessageWindow& window) {
    // Tested before the count drops, so the closing window is still included. With 2 open the
    // words fade and 1 remains; the last message hides with its words in place.
    if (_openMessageWindows > 1) {
        window.HidePrevious();
    }
    --_openMessageWindows;
}

std::string& MessageWindow::PreviousWindowNPC() {
    return engine::Scene::Get<Conversation>().lastSpeaker;
}

void MessageWindow::Build() {
    using namespace kit;
    const Element speech =
        Speech(Portrait().Into(_npcImage), Column(Paragraph().Into(_text), PriceRow({}, 46).Into(_price)));
    _conversation = engine::anim::Animate(speech.node(), ConversationStates());
    Mount(Dialog({}, Column(speech, Row(Button(VantrelTexts::TXT_BTN_OK, Tone::Primary,
                                               {this, &MessageWindow::OnCloseClick})
                                            .Named("OkButton")
                                            .MinSize(200)
                                            .Into(_button)))));
}

void MessageWindow::SetText(std::string_view text) {
    _text->SetText(StringUtils::Replace(text, "\\n", "\n"));
}

void MessageWindow::SetButtonText(std::string text) {
    _button->SetTitle(std::move(text));
}

void MessageWindow::SetNpc(const std::string& npc) {
    if (!npc.empty()) {
        _npcImage->SetNpc(npc);
        _swapAvatar = PreviousWindowNPC() != npc;
    }
}

void MessageWindow::SetPrice(const PriceList& price) {
    _price->SetPrice(price);
    _price->node().SetActive(!price.empty());
}

void MessageWindow::ShowNext() {
    _conversation->SetTrigger("ShowNext");
}

void MessageWindow::HidePrevious() {
    _conversation->SetTrigger("HidePrevious");
    _queued = false;
}

void MessageWindow::ResetAnimation() {
    _conversation->SetTrigger("Default");
}

void MessageWindow::beforeWindowShown() {
    // Must precede ShowNext, as the pooled window may still be in the state that its last use
    // ended with.
    ResetAnimation();
    // The exchange stands first so that the flag is cleared even when the window is not queued.
    // The portrait steps in only for a queued message with a changed speaker.
    if (std::exchange(_swapAvatar, false) && _queued) {
        ShowNext();
    }
}

void MessageWindow::beforeWindowHidden() {
    // Counted out before the follow-up runs. If that opens another message after the last one, the
    // count goes from 1 to 0 and back to 1, and the new message starts unqueued.
    UserInterface::Instance().OnMessageWindowClose(*this);
    const engine::Callback followUp = std::exchange(CloseCallback, {});
    // Quitting closes all windows, and a follow-up would lead into a game that is being taken down.
    if (!engine::Scene::Current().quitting()) {
        followUp();
    }
}

void MessageWindow::afterWindowHidden() {
    // HidePrevious is skipped for the last message of a row, so the flag is cleared here before
    // the window is pooled.
    _queued = false;
    UserInterface::Instance().ReturnToPool(*this);
}

} // namespace brumvale
