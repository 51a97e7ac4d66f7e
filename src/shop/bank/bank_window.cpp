/*
 * Shows the bank as a dialog with a money tab and a coins tab, each with a pane of its own, and a
 * timer row above the panes. `Build` makes the tabs once; `Initialize` then sets the texts, hooks
 * up the clicks and picks the first tab. Both that choice and later clicks go through `SetTab`,
 * which fills the pane before its tab is selected. A successful purchase closes the window while
 * it is shown, and the close callback runs after it is hidden.
 */
#include "shop/bank/bank_window.h"

#include "content/globals/game_constants.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/analytics/brumvale_analytics.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/utils.h"
#include "shop/bank/bank_window_pane.h"
#include "shop/billing/billing_proxy.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

using TabEnum = BankWindowTab::TabEnum;

BankWindow& UserInterface::GetBankWindow() {
    return SingleWindow<BankWindow>();
}

// Null when the tab has no pane node, or when that node carries no `BankWindowPane`.
BankWindowPane* BankWindowTab::Pane() const {
    engine::Node* pane = WindowTab::Pane();
    return pane ? pane->Get<BankWindowPane>() : nullptr;
}

void BankWindowTab::SetText(std::string text) {
    if (_text) {
        _text->SetText(std::move(text));
    }
}

// The first label below the tab's node becomes its text; without one, `_text` is null and
// `SetText` does nothing.
void BankWindowTab::Reset() {
    WindowTab::Reset();
    const std::vector<engine::Label*> labels = node().GetAllBelow<engine::Label>();
    _text = labels.empty() ? nullptr : labels.front();
}

void BankWindow::Build() {
    using namespace kit;
    const Element tabs = Row();
    const Element panes = Layers();
    for (const auto& [tab, icon] : {std::pair{TabEnum::Money, "content/icons/item_money"},
                                    std::pair{TabEnum::Coins, "content/icons/item_coin"}}) {
        // The pane is made before its tab, because the tab is constructed with a pointer to the
        // pane's node.
        const Element pane = Column().Named(tab == TabEnum::Money ? "MoneyPane" : "CoinsPane");
        pane.node().Add<BankWindowPane>(*this).Build();
        panes.Add(pane);
        BankWindowTab& logic = engine::Node::Create(tab == TabEnum::Money ? "MoneyTab" : "CoinsTab")
                                   .Add<BankWindowTab>(tab, &pane.node());
        tabs.Add(TabFor(logic, icon, " "));
        _tabs.emplace_back(logic);
    }
    const Element timer = Row(Caption().Into(_timerTextTitle),
                              Pill(Icon("icons/time"), Number().Named("CountDown").Into(_timerText)))
                              .Gap(skin::kSmallGap)
                              .Named("Timer")
                              .Into(_timerContainer);
    Mount(TabbedDialog({}, tabs, Column(timer, panes)));
    SetTimerVisibility(false);
}

// Only the money resource opens the money tab; any other id, an unknown or empty one included,
// opens the coins tab.
void BankWindow::Initialize(const std::string& resourceId, engine::Callback closeCallback) {
    Initialize(resourceId == GameConstants::RESOURCE_MONEY ? TabEnum::Money : TabEnum::Coins,
               std::move(closeCallback));
}

void BankWindow::Initialize(TabEnum tab, engine::Callback closeCallback) {
    for (const auto& each : _tabs) {
        if (each->Tab() == TabEnum::Money) {
            each->SetText(VantrelTexts::TXT_BANK_BUY_REAL_TITLE);
        } else if (each->Tab() == TabEnum::Coins) {
            each->SetText(VantrelTexts::TXT_BANK_BUY_COINS_TITLE);
        }
        each->SetSelected(false);
        // Removing first keeps a single subscription when the window is initialized again;
        // otherwise one click would run `OnTabClick` twice.
        each->Click.Remove({this, &BankWindow::OnTabClick});
        each->Click.Add({this, &BankWindow::OnTabClick});
    }
    SetTab(tab);
    _closeCallback = std::move(closeCallback);
    SetTitle(VantrelTexts::TXT_BANK_TITLE);
    _timerTextTitle->SetText(VantrelTexts::TXT_TIME_TILL_ACTION_END);
}

// Choosing the tab that is already current deselects it, initializes its pane again and selects it
// again. If no tab matches, none stays current.
void BankWindow::SetTab(TabEnum tab) {
    if (_currentTab) {
        _currentTab->SetSelected(false);
    }
    _currentTab = GetTab(tab);
    if (!_currentTab) {
        return;
    }
    // Relies on `Build`, which gives both tabs a node with a `BankWindowPane`; the result of
    // `Pane` is not tested here.
    _currentTab->Pane()->Initialize(*_currentTab);
    _currentTab->SetSelected(true);
}

BankWindowTab* BankWindow::GetTab(TabEnum tab) const {
    const auto found = std::ranges::find_if(_tabs, [tab](const auto& each) { return each->Tab() == tab; });
    return found == _tabs.end() ? nullptr : found->get();
}

BankWindowPane* BankWindow::GetPane(TabEnum tab) const {
    const BankWindowTab* found = GetTab(tab);
    return found ? found->Pane() : nullptr;
}

void BankWindow::OnTabClick(WindowTab& tab) {
    AudioManager::PlayClick();
    // The cast holds because this handler is attached only to the entries of `_tabs`, which
    // `Build` creates as `BankWindowTab`.
    SetTab(static_cast<BankWindowTab&>(tab).Tab());
}

void BankWindow::SetTimerVisibility(bool visible) {
    _timerContainer->SetActive(visible);
}

void BankWindow::SetTimerValue(int seconds) {
    _timerText->SetText(Utils::secondsLeftToHuman(seconds));
}

// The window listens for purchases only from here until `beforeWindowHidden`. `OnPurchaseSuccess`
// calls `CloseWindow` without naming a window, so a subscription left behind could close some
// other one.
void BankWindow::afterWindowShown() {
    BillingProxy& billing = BillingProxy::Instance();
    billing.Success.Remove({this, &BankWindow::OnPurchaseSuccess});
    billing.Success.Add({this, &BankWindow::OnPurchaseSuccess});
    if (const auto analytics = Game::Facade::Analytics()) {
        analytics->OnBankWindowOpen();
    }
}

void BankWindow::beforeWindowHidden() {
    BillingProxy::Instance().Success.Remove({this, &BankWindow::OnPurchaseSuccess});
}

void BankWindow::afterWindowHidden() {
    if (_closeCallback) {
        // The member is emptied before the call, so the callback runs once per `Initialize`, and
        // one that opens the bank again can store a new callback without losing it.
        std::exchange(_closeCallback, {})();
    }
}

void BankWindow::OnPurchaseSuccess(const BillingPurchase&) {
    WindowsManager::Instance().CloseWindow();
}

} // namespace brumvale
