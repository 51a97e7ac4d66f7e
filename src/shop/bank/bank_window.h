#pragma once

#include "engine/core/delegate.h"
#include "engine/widgets/fwd.h"
#include "ui/window/window_tab.h"
#include "ui/window/window_with_close_button.h"

#include <optional>
#include <string>
#include <vector>

namespace brumvale {
class BankWindowPane;
struct BillingPurchase;

/// A tab of the older bank: premium currency or coins, each with a pane of rows.
class BankWindowTab : public WindowTab {
public:
    enum class TabEnum { None = 0, Coins = 1, Money = 2 };

    BankWindowTab(TabEnum tab, engine::Node* pane) : WindowTab(pane), _tab(tab) {}

    TabEnum Tab() const { return _tab; }
    BankWindowPane* Pane() const;
    void SetText(std::string text);
    void Reset() override;

private:
    TabEnum _tab;
    engine::Handle<engine::Label> _text;
};

/// The older bank, with a tab for premium currency and one for coins, each a list of the store's products.
/// The game builds it but opens the newer bank instead.
class BankWindow : public WindowWithCloseButton {
public:
    void Build() override;
    /// "item_money" opens the money tab, anything else the coins tab.
    void Initialize(const std::string& resourceId, engine::Callback closeCallback);
    void Initialize(BankWindowTab::TabEnum tab, engine::Callback closeCallback);

    BankWindowTab::TabEnum Tab() const {
        return _currentTab ? _currentTab->Tab() : BankWindowTab::TabEnum::None;
    }
    void SetTab(BankWindowTab::TabEnum tab);
    BankWindowTab* GetTab(BankWindowTab::TabEnum tab) const;
    BankWindowPane* GetPane(BankWindowTab::TabEnum tab) const;

    void SetTimerVisibility(bool visible);
    void SetTimerValue(int seconds);

    void afterWindowShown() override;
    void beforeWindowHidden() override;
    void afterWindowHidden() override;
    void onFaderClick() override {}

private:
    void OnTabClick(WindowTab& tab);
    void OnPurchaseSuccess(const BillingPurchase& purchase);

    std::vector<engine::Handle<BankWindowTab>> _tabs;
    engine::Handle<BankWindowTab> _currentTab;
    engine::Callback _closeCallback;
    engine::Handle<engine::Node> _timerContainer;
    engine::Handle<engine::Label> _timerTextTitle;
    engine::Handle<engine::Label> _timerText;
};

} // namespace brumvale
