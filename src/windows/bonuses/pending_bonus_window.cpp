/*
 * Presents one gift in a window of its own, worded by the gift's type, and pays it out when the
 * button is pressed. Initialize must run before the window opens: it sets the texts, builds the
 * reward icons and stores the bonus. OnTakeClick uses up that stored bonus, launches the rewards
 * from their icons, reports to the game controller and closes the window.
 */
#include "windows/bonuses/pending_bonus_window.h"

#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/common/celebration.h"

namespace brumvale {
namespace {

using Texts = VantrelTexts;
using Types = PendingBonusTypes;

// The texts are held by reference, so SetTexts reads what they contain when a window is set up,
// not when the table was built. The strings must outlive the table.
struct Wording {
    std::string_view type;
    const std::string& title;
    const std::string& message;
    const std::string& afterword;
};

const Wording kWordings[] = {
    {Types::TYPE_DEFAULT, Texts::TXT_PURCHASE_COMPLETE_TITLE, Texts::TXT_PENDING_BONUS_DEFAULT_DESCRIPTION,
     Texts::TXT_PENDING_BONUS_DEFAULT_AFTERWORD},
    {Types::TYPE_SORRY, Texts::TXT_PENDING_BONUS_SORRY_TITLE, Texts::TXT_PENDING_BONUS_SORRY_DESCRIPTION,
     Texts::TXT_PENDING_BONUS_SORRY_AFTERWORD},
    {Types::TYPE_VICTORY, Texts::TXT_PENDING_BONUS_VICTORY_TITLE,
     Texts::TXT_PENDING_BONUS_VICTORY_DESCRIPTION, Texts::TXT_PENDING_BONUS_VICTORY_AFTERWORD},
    {Types::TYPE_FRIENDINVITE, Texts::TXT_PENDING_BONUS_FRIENDINVITE_TITLE,
     Texts::TXT_PENDING_BONUS_FRIENDINVITE_DESCRIPTION, Texts::TXT_PENDING_BONUS_FRIENDINVITE_AFTERWORD},
    {Types::TYPE_FRIENDWAKE, Texts::TXT_PENDING_BONUS_FRIENDWAKE_TITLE,
     Texts::TXT_PENDING_BONUS_FRIENDWAKE_DESCRIPTION, Texts::TXT_PENDING_BONUS_FRIENDWAKE_AFTERWORD},
    {Types::TYPE_SELFRETURN, Texts::TXT_PENDING_BONUS_SELFRETURN_TITLE,
     Texts::TXT_PENDING_BONUS_SELFRETURN_DESCRIPTION, Texts::TXT_PENDING_BONUS_SELFRETURN_AFTERWORD},
    {Types::TYPE_BONUSLINK, Texts::TXT_PURCHASE_COMPLETE_TITLE, Texts::TXT_BONUS_LINK_DESCRIPTION,
     Texts::TXT_BONUS_LINK_THANK},
};

} // namespace

void UserInterface::ShowPendingBonusWindow(const PendingBonusVO& bonus) {
    // A new window for each bonus, so several can wait in the queue without overwriting each
    // other's contents. Each destroys its node once hidden.
    auto& window = NewWindow<PendingBonusWindow>();
    window.Initialize(bonus);
    Windows().OpenMain(window);
}

void PendingBonusWindow::Build() {
    using namespace kit;
    const Element present =
        Shine(Icon("icons/gift", 112), 140).Add(Twinkles({240, 150}).Pin(anchor::kCenter));
    const Element dialog =
        Dialog({}, Column(Row(present), Paragraph().Into(_message),
                          Card(PriceRow({}, 60).Gap(28).Into(_rewards)).Frame(skin::kCardGold),
                          Paragraph({}, skin::kParagraphWidth, skin::kCaption).Into(_afterword),
                          Row(Button({}, Tone::Primary, {this, &PendingBonusWindow::OnTakeClick})
                                  .Named("TakeButton")
                                  .MinSize(220)
                                  .Into(_takeButton))));
    // The dialog comes with a close button, which is removed so that the gift cannot be dismissed
    // untaken. The result of Find is used unchecked, so this relies on the dialog having a child
    // of that name.
    dialog.node().Find("CloseButton")->Destroy();
    Element(*dialog.node().FindByName("Title")).Into(_title);
    Mount(dialog);
}

void PendingBonusWindow::Initialize(const PendingBonusVO& bonus) {
    SetTexts(bonus.type);
    // The icons and `_bonus` come from the same list; OnTakeClick pairs them by index, so the two
    // must be set together.
    _rewards->Initialize(bonus.listOfBonuses);
    _bonus = bonus;
}

void PendingBonusWindow::SetTexts(std::string_view type) {
    const Wording* wording = std::ranges::find(kWordings, type, &Wording::type);
    // For a type without a row, the search returns the end pointer, which must not be
    // dereferenced; each use of `wording` below is therefore guarded by `known`.
    const bool known = wording != std::end(kWordings);
    _title->SetText(known ? wording->title : "");
    // The title's parent is switched as well, so an unknown type leaves no empty title area.
    _title->node().parent()->SetActive(known);
    _message->SetText(known ? wording->message : "");
    _afterword->SetText(known ? wording->afterword : "");
    _takeButton->SetTitle(Texts::TXT_BTN_OK);
}

void PendingBonusWindow::OnTakeClick() {
    // Emptied at once, so a second press while the window is still disappearing returns below and
    // the gift is paid out once.
    const std::optional<PendingBonusVO> bonus = std::exchange(_bonus, std::nullopt);
    if (!bonus) {
        return;
    }
    for (size_t index = 0; index < bonus->listOfBonuses.size(); ++index) {
        // One call for each entry, so that each reward starts from its own icon: with two entries,
        // entry 0 launches from element 0 and entry 1 from element 1.
        BonusManager::Instance().GenerateBonuses({bonus->listOfBonuses[index]},
                                                 LaunchPointOf(_rewards->Elements()[index]->node()), 1, true);
    }
    GameController::Current().onTakePendingBonus(*bonus);
    AudioManager::PlayClick();
    // Closes this very window, even if another has come to lie on top. It comes last because
    // hiding ends in destroying the node, and the icons' positions are needed above.
    WindowsManager::Instance().CloseWindow(*this);
}

} // namespace brumvale
