/*
 * Puts one question at a time on a reusable panel and turns the player's choice into a single call
 * of the reply that came with it. Present fills in and shows the panel, and the button handlers
 * end in Answer, which hides it and uses up the stored reply. ResetTask either answers for the
 * player or drops the reply, depending on `_purchase`.
 */
#include "windows/account/demo_account_panel.h"

#include "content/texts/local_texts.h"
#include "foundation/sound/audio_manager.h"
#include "services/settings.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

using services::DemoAnswer;

constexpr float kTextWidth = 600.0f;
constexpr engine::Insets kPadding{40, 30, 40, 38};

} // namespace

void DemoAccountPanel::Present(const services::DemoQuestion& question, services::DemoDialog::Reply reply) {
    UserInterface& ui = UserInterface::Instance();
    auto& panel = ui.Obtain<DemoAccountPanel>(ui.TopLevelWindowsLayer());
    // One that is still open gives way.
    panel.Answer(DemoAnswer::Cancel);

    // An empty message marks a sign-in. A purchase is tested first below, so it keeps its own
    // explanation even with an empty message, though the quote is then hidden.
    const bool signIn = question.message.empty();
    // Stored only after the Cancel above, which uses up whatever `_reply` holds; set any earlier,
    // the new question would cancel itself.
    panel._reply = std::move(reply);
    panel._purchase = question.purchase;
    panel._network->SetText(question.purchase ? LocalTexts::DemoStore() : question.network);
    panel._explanation->SetText(question.purchase ? LocalTexts::DemoPurchase()
                                : signIn          ? LocalTexts::DemoSignIn()
                                                  : LocalTexts::DemoPost());
    panel._message->SetText(question.message);
    panel._quote->SetActive(!signIn);
    panel._failButton->SetActive(services::CurrentSettings().demoFailures);
    panel.node().MoveToLast();
    panel.node().SetActive(true);
}

bool DemoAccountPanel::AsksForPurchase() {
    UserInterface& ui = UserInterface::Instance();
    const auto& panel = ui.Obtain<DemoAccountPanel>(ui.TopLevelWindowsLayer());
    // `_purchase` keeps its value after the panel is answered, so it counts only while the panel
    // is visible.
    return panel._purchase && panel.node().activeInHierarchy();
}

void DemoAccountPanel::Build() {
    using namespace kit;
    const auto button = [this](const char* name, const std::string& title, Tone tone, DemoAnswer answer) {
        const auto onClick = [this, answer] {
            AudioManager::PlayClick();
            Answer(answer);
        };
        return Button(title, tone, {this, onClick}).Named(name);
    };
    Element(node())
        .Fill()
        .With<engine::Image>(skin::kFader)
        .Add(Column(Heading().Into(_network), Paragraph({}, kTextWidth).Into(_explanation),
                    Well(Paragraph({}, kTextWidth).Into(_message)).Into(_quote),
                    Row(button("FailButton", LocalTexts::DemoFailure(), Tone::Quiet, DemoAnswer::Fail)
                            .Into(_failButton),
                        button("CancelButton", LocalTexts::BtnCancel(), Tone::Quiet, DemoAnswer::Cancel),
                        button("OkButton", LocalTexts::BtnOk(), Tone::Primary, DemoAnswer::Accept)))
                 .Frame(skin::kPopup)
                 .Pad(kPadding)
                 .Pin(anchor::kCenter));
}

void DemoAccountPanel::Answer(DemoAnswer answer) {
    node().SetActive(false);
    // The reply is taken out, and the panel hidden, before the call. A reply that asks its next
    // question through Present therefore does not find that panel hidden or emptied on return.
    std::exchange(_reply, {})(answer);
}

void DemoAccountPanel::ResetTask() {
    if (_purchase) {
        // The store outlives the session and waits for an answer, or no other purchase could start.
        Answer(DemoAnswer::Cancel);
        return;
    }
    // Dropped without being called. If it were left here, the next Present would call it with
    // Cancel.
    _reply = {};
    node().SetActive(false);
}

} // namespace brumvale
