/*
 * Shows the dialog for a new level, lists the items that become available and hands out the
 * reward. Each showing takes a window from the pool, and Initialize fills in its texts, its reward
 * and its list. The reward waits in _bonus until the window is about to hide, when it is paid out,
 * and once hidden the window goes back to the pool.
 */
#include "windows/level_up/level_up_window.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "engine/render/screen.h"
#include "field/geometry/iso_math.h"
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

/// Whole cards only: one cut at the edge would show half of its title. The scroll bar shows that the row goes
/// on.
constexpr int kCardsInView = 4;
// Four cards have only three gaps between them, so one gap is taken off before both margins are
// added. With cards 150 wide, gaps of 10 and margins of 5, the width is 640 - 10 + 10 = 640.
constexpr float kListWidth = (LevelUpWindowNewAvailableItem::kWidth + skin::kGap) * kCardsInView -
                             skin::kGap + 2.0f * skin::kListMargin;
constexpr float kStarSize = 160.0f;
constexpr float kStarDelay = 0.1f;
// Later than the star's delay, so the medal starts to pop in first and the reward follows.
constexpr float kRewardDelay = 0.35f;

} // namespace

void UserInterface::ShowLevelUpWindow(int level) {
    auto& window = TakeFromPool<LevelUpWindow>();
    window.Initialize(level);
    Windows().OpenMain(window);
}

void LevelUpWindow::Build() {
    using namespace kit;
    const Element number = Text({}, skin::Outlined(52, engine::Color::Hex(0x9A5606))).Into(_levelText);
    const Element star = Layers(Icon("hud/level", kStarSize), Row(number.Named("Level")).Pad({0, 14, 0, 0}));
    const Element medal = Shine(PopIn(star, kStarDelay), kStarSize)
                              .Add(Twinkles({kStarSize * 1.5f, kStarSize * 1.2f}).Pin(anchor::kCenter));
    const Element reward = Card(Caption().Into(_rewardCaption), PriceRow({}, 54).Gap(28).Into(_reward))
                               .Frame(skin::kCardGold)
                               .MinSize(330);
    const Element greeting =
        Column(Text({}, skin::Plain(34, skin::kDarkInk)).Into(_congratulations), PopIn(reward, kRewardDelay));
    const Element newItems =
        Column(Heading().Into(_newItemsCaption),
               ScrollRow(kAuto).MaxSize(kListWidth).Justify(Align::Center).Into(_newItemsList));
    const Element buttons = Row(Button({}, Tone::Info).Named("ShareButton").Hidden().Into(_shareButton),
                                Button({}, Tone::Primary, {this, &LevelUpWindow::CloseWindow})
                                    .Named("OkButton")
                                    .MinSize(240)
                                    .Into(_okButton));
    const Element page =
        Column(Row(medal, greeting).Gap(52).Pad({24, 0}), newItems.Gap(4).Into(_newItems), buttons).Gap(6);
    Mount(Dialog({}, page).Add(ConfettiBurst().Pin(anchor::kTop, {0, -150})));
}

void LevelUpWindow::Initialize(int level) {
    _level = level;
    SetTitle(Texts::TXT_LEVEL_UP_WINDOW_TITLE);
    _levelText->SetText(std::to_string(level));
    _congratulations->SetText(Texts::TXT_LEVEL_UP_TEXT1);
    _rewardCaption->SetText(Texts::TXT_LEVEL_UP_REWARD);
    _newItemsCaption->SetText(Texts::TXT_LEVEL_UP_NOW_AVAILABLE);
    _okButton->SetTitle(Texts::TXT_BTN_OK);
    _shareButton->SetTitle(Texts::TXT_BTN_SHARE);

    const auto coins = static_cast<std::uint32_t>(VantrelGlobals::GetBonusCoinsForLevelUp(level));
    // The same list is displayed and later paid, so the amounts on screen match the payout.
    _bonus = {{VantrelGlobals::RESOURCE_COINS, coins},
              {VantrelGlobals::RESOURCE_MONEY, VantrelGlobals::LEVEL_UP_BONUS_MONEY}};
    _reward->SetPrice(_bonus);
    ShowNewItems();
}

void LevelUpWindow::ShowNewItems() {
    // Made on first use and kept with the window, so later showings from the pool can reuse the
    // cards.
    if (!_cache) {
        _cache.emplace(&LevelUpWindowNewAvailableItem::Create, &CreateCacheContainer(node()));
    }
    // The window may have shown another level before. Its cards go back first, or they would stay
    // in the list beside the new ones.
    _cache->ReturnToCacheAll();
    const LibraryItemList items = Library::instance().GetItemsAvailableAtLevel(_level);
    for (const LibraryItemPtr& item : items) {
        LevelUpWindowNewAvailableItem& entry = _cache->GetFromCache();
        // Moves the card from the cache's container into the visible list and shows it.
        kit::Element(entry.node()).Under(_newItemsList->content()).Hidden(false);
        entry.Initialize(item);
    }
    // A reused window could otherwise open at the place where the last player action left the
    // list.
    _newItemsList->SetPosition(0.0f);
    // Hides the caption together with the list when the level unlocks nothing.
    _newItems->SetActive(!items.empty());
}

void LevelUpWindow::afterWindowShown() {
    AudioManager::PlayLevelUp();
}

// The window returns only after it is hidden, by which time its reward has been taken out, so the
// next user can fill it afresh.
void LevelUpWindow::afterWindowHidden() {
    UserInterface::Instance().ReturnToPool(*this);
}

void LevelUpWindow::GenerateLevelUpBonus() {
    // Emptying the stored list before anything else means that a second call finds nothing to pay.
    // The list is also emptied when there is no GameController, and then no bonuses appear.
    const PriceList bonus = std::exchange(_bonus, {});
    if (bonus.empty() || !GameController::instance()) {
        return;
    }
    const engine::Vec2 origin(IsoMath::WorldToScreen(engine::Vec3(0.0f)));
    const bool inView = engine::Screen::Get().bounds().Contains(origin);
    // Bonuses start from the world's origin if that point is on the screen. When the field is
    // scrolled away from it, they start from the reward in the dialog, so the player still sees
    // them appear.
    BonusManager::Instance().GenerateBonuses(bonus, inView ? Point(origin.x, origin.y)
                                                           : LaunchPointOf(_reward->node()));
}

} // namespace brumvale
