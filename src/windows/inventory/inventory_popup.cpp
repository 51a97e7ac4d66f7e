/*
 * Builds the bubble for one inventory entry and switches it between two blocks: using the item,
 * with a countdown while its booster runs, or choosing how many to sell or send. Show stores the
 * entry, picks the block from the item's data and starts the appearing animation, whose end may
 * bring the help arrow. Button clicks change nothing in the inventory; they emit the stored entry
 * through a signal. Build has to come first, because the other methods write through the handles
 * it fills.
 */
#include "windows/inventory/inventory_popup.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/inventory_item.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "engine/widgets/layout.h"
#include "field/object/warehouse.h"
#include "foundation/util/utils.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/requirements/mission_requirement.h"
#include "ui/kit/kit.h"
#include "windows/common/help_arrow.h"

namespace brumvale {
namespace {

constexpr float kBubbleWidth = 370.0f;
/// Empty room on both sides, which holds the pointers and keeps the bubble off its row.
constexpr float kSideRoom = 32.0f;

kit::Element Pointer(engine::Vec2 side, float degrees) {
    constexpr float kOverlap = 2.0f;
    const kit::Element pointer = kit::Picture(skin::kPopupTail);
    // Out of the layout, so the column does not stack the pointer among its rows; the offset moves
    // it two units outward on its side.
    pointer.widget().SetIgnoreLayout().SetAnchor(side).SetOffset({side.x > 0 ? kOverlap : -kOverlap, 0.0f});
    pointer.node().SetLocalRotation(degrees);
    return pointer;
}

Point CentreOf(const ButtonWithText& button) {
    const engine::Vec2 centre = engine::Widget::Of(button.node()).ScreenRect().center();
    return {centre.x, centre.y};
}

} // namespace

void InventoryPopup::Build() {
    using namespace kit;
    using namespace engine::anim;
    const Element bubble =
        Column(Heading().Into(_title), BuildUseBlock(), BuildSellBlock(),
               Pointer(anchor::kLeft, -90).Into(_arrowLeft), Pointer(anchor::kRight, 90).Into(_arrowRight));
    Element(node())
        .With<engine::Stack>()
        .Pad({kSideRoom, 0})
        .Add(bubble.Named("Bubble").Frame(skin::kPopup).Pad({30, 24, 30, 34}).Gap(8).Width(kBubbleWidth));
    // The scale is bound to the child by its name, so "Bubble" has to match the name given above.
    Animate(node(),
            {State("Show", Scale({{0, 0.8f}, {0.18f, 1, Ease::OutBack}}, "Bubble"), Fade({{0, 0}, {0.1f, 1}}))
                 .IfCompleted({this, &InventoryPopup::OnShowAnimationFinish})});
}

kit::Element InventoryPopup::BuildUseBlock() {
    using namespace kit;
    return Column(Paragraph({}, kBubbleWidth, skin::Plain(21)).Into(_description),
                  Button({}, Tone::Primary, {this, &InventoryPopup::HandlerUseClick})
                      .Named("UseButton")
                      .Into(_btnUse),
                  Pill(Icon("icons/time", 32), Number().Into(_timeLeft))
                      .Named("TimeLeft")
                      .AlignSelf(Align::Center))
        .Into(_blockUse);
}

kit::Element InventoryPopup::BuildSellBlock() {
    using namespace kit;
    const auto stepper = [this](std::string_view sign, int delta) {
        return RoundButton(sign, Tone::Gold, {this, [this, delta] { HandlerChangeCount(delta); }});
    };
    const auto action = [](Tone tone, engine::Callback onClick) {
        return Button({}, tone, std::move(onClick)).MinSize(0).Grow();
    };
    return Column(Row(stepper(skin::kMinus, -1).Named("LessButton").Into(_btnLeft),
                      Column(ItemIcon({}, 72).Into(_itemIcon), Number().Into(_itemCount))
                          .Gap(0)
                          .AlignItems(Align::Center)
                          .Width(130),
                      stepper(skin::kPlus, 1).Named("MoreButton").Into(_btnRight)),
                  PriceTag().Frame(skin::kWell).Pad(5).Into(_reward),
                  Row(action(Tone::Primary, {this, &InventoryPopup::HandlerSellClick})
                          .Named("SellButton")
                          .Into(_btnSell),
                      action(Tone::Info, {this, &InventoryPopup::HandlerSendClick})
                          .Named("SendButton")
                          .Into(_btnSend))
                      .Gap(skin::kSmallGap))
        .Gap(8)
        .Into(_blockSell);
}

void InventoryPopup::Show(InventoryItem& inventoryItem, bool helpArrow,
                          MissionRequirement* helpMissionRequirement) {
    // Ends the countdown of the entry shown before, which would otherwise go on writing to the
    // same label.
    StopTasks();
    _inventoryItem = inventoryItem;
    _helpArrow = helpArrow;
    _helpMissionRequirement = helpMissionRequirement;
    if (const LibraryItemPtr item = Library::instance().getItemById(inventoryItem.libraryItemId)) {
        Show(item);
    }
}

void InventoryPopup::Show(const LibraryItemPtr& libraryItem) {
    _libraryItem = libraryItem;
    _btnUse->SetTitle(VantrelTexts::TXT_BTN_USE);
    _btnSell->SetTitle(VantrelTexts::TXT_RECYCLE_BTN_SELL);
    _btnSend->SetTitle(VantrelTexts::TXT_VEHICLES_SEND_BTN);
    _title->SetText(libraryItem->title);
    if (libraryItem->useData || libraryItem->growData) {
        ShowUsable();
    } else {
        ShowForSale();
    }
    node().Get<engine::Animator>()->SetTrigger("Show");
}

// The node itself stays active; InventoryWindow hides the container around it. With the help
// forgotten, an animation that ends later brings no arrow.
void InventoryPopup::Hide() {
    StopTasks();
    _helpArrow = false;
    _helpMissionRequirement = nullptr;
}

void InventoryPopup::SetMode(ModeEnum mode) {
    _mode = mode;
    _blockUse->SetActive(mode == ModeEnum::Use);
    _blockSell->SetActive(mode == ModeEnum::Sell);
}

void InventoryPopup::ShowUsable() {
    SetMode(ModeEnum::Use);
    _description->SetText(_libraryItem->tooltip.value_or(""));
    const bool running = TimeLeft() > 0;
    _btnUse->SetInteractable(!running);
    _btnUse->node().SetActive(!running);
    // The label's parent is the pill with the clock icon, so the label has to stay its direct
    // child.
    _timeLeft->node().parent()->SetActive(running);
    if (running) {
        StartTask(CountDown());
    }
}

double InventoryPopup::TimeLeft() const {
    const GameController* game = GameController::instance();
    // Without a game controller the booster counts as not running.
    return game ? game->boostManager().getBoosterTimeLeft(_libraryItem->id) : 0.0;
}

// Rewrites the time once a second and then lets ShowUsable bring the button back. With 2.5 seconds
// left it writes at about 2.5, 1.5 and 0.5 and ends at the next check, up to a second after the
// booster. That last ShowUsable finds no time left and starts no new countdown.
engine::Task InventoryPopup::CountDown() {
    while (TimeLeft() > 0) {
        _timeLeft->SetText(Utils::secondsLeftToHuman3(TimeLeft()));
        co_await engine::Seconds(1.0f);
    }
    ShowUsable();
}

void InventoryPopup::ShowForSale() {
    SetMode(ModeEnum::Sell);
    // The limit and the price have to be set before SetCurrentValue, which reads both. The choice
    // starts at the whole stock.
    _maxValue = GameController::Current().getResourceValue(_libraryItem->id);
    _price = static_cast<int>(_libraryItem->recyclePrice);
    SetCurrentValue(_maxValue);
    _itemIcon->Load(_libraryItem);
    _btnSell->node().SetActive(_libraryItem->canBeRecycledFromInventory());
    _btnSend->node().SetActive(_libraryItem->transportable);
    _reward->node().SetActive(_price > 0);
}

void InventoryPopup::SetCurrentValue(int value) {
    // The lower bound is applied first so that the stock wins: with 5 held, 6 becomes 5 and 0
    // becomes 1, but with none held the result is 0, which disables both steppers and both
    // actions. std::clamp would not do, as its bounds may not cross.
    _currentValue = std::min(_maxValue, std::max(value, 1));
    _itemCount->SetText(fmt::format("{}/{}", _currentValue, _maxValue));
    _reward->Initialize(
        PriceVO(VantrelGlobals::RESOURCE_COINS,
                static_cast<std::uint32_t>(_price) * static_cast<std::uint32_t>(_currentValue)));
    _btnLeft->SetInteractable(_currentValue > 1);
    _btnRight->SetInteractable(_currentValue < _maxValue);
    _btnSell->SetInteractable(_currentValue > 0);
    _btnSend->SetInteractable(_currentValue > 0);
}

void InventoryPopup::SetArrows(ArrowsEnum arrows) {
    _arrowLeft->node().SetActive(arrows == ArrowsEnum::Left);
    _arrowRight->node().SetActive(arrows == ArrowsEnum::Right);
}

void InventoryPopup::SetArrowsOffset(float offset) {
    _arrowLeft->SetShift({0.0f, offset});
    _arrowRight->SetShift({0.0f, offset});
}

Point InventoryPopup::PointButtonUse() const {
    return CentreOf(*_btnUse);
}

Point InventoryPopup::PointButtonSell() const {
    return CentreOf(*_btnSell);
}

void InventoryPopup::Raise(engine::Signal<InventoryItem&>& event) {
    // Nothing is emitted before Show has stored an entry.
    if (_inventoryItem) {
        event.Emit(*_inventoryItem);
    }
}

// Waits for the animation so that the arrow is aimed at the bubble in its final size; the
// requirement may be null.
void InventoryPopup::OnShowAnimationFinish() {
    if (_helpArrow) {
        MissionRequirement* requirement = _helpMissionRequirement.get();
        HelpArrow().ShowOnGui(requirement, &node(), TargetTypeEnum::INVENTORY_ITEM,
                              IsTutorialStep(requirement), RotationEnum::Top);
    }
}

} // namespace brumvale
