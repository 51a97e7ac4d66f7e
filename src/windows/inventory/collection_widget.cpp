/*
 * Shows a collection as a row of element slots, the reward beside them and a button that exchanges
 * the full set. CollectionWidget hands each slot its element; a slot then reads the held amount
 * itself and offers to buy what is lacking. A finished purchase comes back through BuyCallback,
 * which updates the slot and then tells the widget through BuyComplete. The exchange button
 * follows CheckCollected, which is asked again at the click.
 */
#include "windows/inventory/collection_widget.h"

#include "content/catalogue/collection_data.h"
#include "content/catalogue/library.h"
#include "content/player/player_self.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "engine/text/utf8.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/string_utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "ui/facade/templates_list.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/kit/kit.h"
#include "windows/common/help_arrow.h"

namespace brumvale {
namespace {

constexpr float kSlotWidth = 104.0f;
// Taken from the type of the elements array, so the number of slots follows the catalogue record.
constexpr std::size_t kElementCount = std::tuple_size_v<decltype(LibraryItemCollectionData::elements)>;

// Turkish has a dotted capital, which the general rule for i would lose. The letter is replaced
// before the conversion, so gemi becomes GEMİ and not GEMI.
std::string InCapitals(const std::string& title) {
    const bool dottedCapitalI = LocalTexts::Language == LocalTexts::Turkish;
    return engine::ToUpper(dottedCapitalI ? StringUtils::Replace(title, "i", "İ") : title);
}

// Logs which of the two went wrong, an absent id or an unknown one, and returns null for the
// latter. The slot then appears without a title.
LibraryItemPtr FindElement(const std::optional<std::string>& id) {
    LibraryItemPtr element = Library::instance().getItemById(id);
    if (id.value_or("").empty()) {
        engine::LogError("collection element is null");
    } else if (!element) {
        // The id can be dereferenced here, because an absent one has already been caught as empty
        // above.
        engine::LogError("libraryItem {} not found", *id);
    }
    return element;
}

} // namespace

// Leaves arrows with other targets alone, since the same arrow serves the whole interface.
void KillArrowOnInventoryItem() {
    TutorialArrow& arrow = HelpArrow();
    if (arrow.Visible() && (arrow.TargetType() == TargetTypeEnum::INVENTORY_ITEM ||
                            arrow.TargetType() == TargetTypeEnum::COLLECTION_ITEM)) {
        arrow.Kill();
    }
}

void CollectionItem::Build() {
    using namespace kit;
    skin::Font titleFont = skin::Plain(16);
    titleFont.style.wrap = true;
    titleFont.style.lineHeight = 1.05f;
    // Starts hidden. SetNotZero shows it for a missing element, and a reward slot never gets that
    // far, so there it stays hidden.
    const Element buy = RoundButton(skin::kPlus, Tone::Primary, {this, &CollectionItem::HandlerBuyItem}, 42);
    const Element slot =
        Layers(ItemIcon({}, 68).Into(_icon), Number().Pin(anchor::kBottomRight, {-8, 2}).Into(_quantity),
               buy.Named("BuyButton").Pin(anchor::kTopRight, {8, 8}).Into(_buyButton).Hidden());
    MountRow(node(), Column(slot.Frame(skin::kCardGold).Size(92).Into(_background),
                            Text({}, titleFont).Size(kSlotWidth, 38).Into(_title))
                         .Gap(0)
                         .AlignItems(Align::Center));
}

// Null is allowed: the title is emptied and the icon set back, so that a slot in use does not keep
// its former item.
void CollectionItem::ShowItem(const LibraryItemPtr& item) {
    _title->SetText(item ? item->title : std::string());
    if (item) {
        node().SetName(item->id);
        _icon->Load(item);
    } else {
        _icon->Initialize();
    }
}

void CollectionItem::SetData(const LibraryItemPtr& element) {
    _element = element;
    ShowItem(element);
    Refresh();
}

// Shows a fixed amount, not what the player holds. The element is left unset, so calling Refresh
// on such a slot would replace the amount with 0.
void CollectionItem::SetData(const PriceVO& reward) {
    ShowItem(Library::instance().getItemById(reward.item));
    _quantity->SetText(std::to_string(reward.cnt));
}

// Without an element the count is 0 and the slot looks like a missing one, but has no buy button.
void CollectionItem::Refresh() {
    const std::uint32_t held =
        _element ? GameController::Current().playerSelf().inventory.getItemQty(_element->id) : 0;
    _quantity->SetText(std::to_string(held));
    SetNotZero(held > 0);
}

void CollectionItem::SetNotZero(bool held) {
    constexpr engine::Color kMissingTint{0.3f, 0.3f, 0.3f, 0.3f};
    // Wraps the existing node again to change its frame; nothing new is built.
    kit::Element(*_background).Frame(held ? skin::kCardSelected : skin::kWell);
    _icon->SetColor(held ? skin::kWhite : kMissingTint);
    _buyButton->SetActive(!held && _element);
}

void CollectionItem::HandlerBuyItem() {
    // The local copy keeps the element alive while the window opens and the listeners run, even if
    // one of them gives this slot other data.
    if (const LibraryItemPtr element = _element) {
        VantrelGUI::instance().openCollectionElementBuyWindow(element, {this, &CollectionItem::BuyCallback});
        BuyClick.Emit(element);
    }
}

// The slot is brought up to date first, so that listeners to BuyComplete find the new amount
// already shown.
void CollectionItem::BuyCallback() {
    Refresh();
    BuyComplete.Emit();
}

void CollectionWidget::Build() {
    using namespace kit;
    const Element slots = Row().Gap(2).AlignItems(Align::Start);
    for (std::size_t i = 0; i < kElementCount; ++i) {
        _elements.emplace_back(TemplatesList::Instantiate<CollectionItem>(slots.node()));
        // Subscribed once, here, because the slots live as long as the widget and SetData only
        // refills them. The reward slot below needs no subscription, as it sells nothing.
        _elements.back()->BuyComplete.Add({this, &CollectionWidget::Refresh});
    }
    slots.Add(Layers(Icon(skin::kArrowRight, 34).Tint(skin::kFaintInk)).Size(44, 92));
    _specialReward = TemplatesList::Instantiate<CollectionItem>(slots.node());
    const Element exchange = Button({}, Tone::Primary, {this, &CollectionWidget::HandlerSell}).Width(192);
    slots.Add(Layers(exchange.Named("ExchangeButton").Into(_buttonSell)).Height(92).Grow());
    MountRow(node(), Card(Row(Text({}, skin::Plain(23, skin::kDarkInk)).Into(_title), Spacer(),
                              PriceRow({}, 34).Into(_rewards))
                              .Pad({8, 0})
                              .Height(38),
                          slots)
                         .Pad({16, 12, 16, 10}));
    Element(node()).Size(kSize.x, kSize.y);
}

void CollectionWidget::SetData(const LibraryItemPtr& collection) {
    // Without usable data the widget keeps what it showed before. This check is also why
    // CheckCollected and HandlerSell may use the collection data of a set collection without
    // testing it.
    if (!collection || !collection->collectionData) {
        return;
    }
    _collection = collection;
    const LibraryItemCollectionData& data = *collection->collectionData;
    node().SetName(collection->id);
    _title->SetText(InCapitals(collection->title));
    for (std::size_t i = 0; i < kElementCount; ++i) {
        _elements[i]->SetData(FindElement(data.elements[i]));
    }
    _rewards->Initialize(data.rewards);
    // The special reward takes precedence. Failing that, the slot shows the first ordinary reward,
    // and without either it is hidden, which also keeps front() from being called on an empty
    // list.
    const bool rewarded = data.rewardSpecial || !data.rewards.empty();
    _specialReward->node().SetActive(rewarded);
    if (rewarded) {
        _specialReward->SetData(data.rewardSpecial ? *data.rewardSpecial : data.rewards.front());
    }
    _buttonSell->SetTitle(VantrelTexts::TXT_COLLECTIONS_SALE);
    _buttonSell->SetInteractable(CheckCollected());
}

std::optional<std::string> CollectionWidget::CollectionId() const {
    return _collection ? std::optional(_collection->id) : std::nullopt;
}

bool CollectionWidget::CheckCollected() const {
    // Every element must have an id and be held at least once. A single absent id makes the
    // collection impossible to exchange.
    return _collection && std::ranges::all_of(_collection->collectionData->elements, [](const auto& id) {
               return id && GameController::Current().getResourceValue(*id) > 0;
           });
}

ButtonWithText& CollectionWidget::ButtonSell() const {
    return *_buttonSell;
}

void CollectionWidget::HandlerSell() {
    AudioManager::PlayClick();
    // Checked anew, since the amounts may have changed after the button was last enabled.
    if (!CheckCollected()) {
        return;
    }
    // One default point for each element and each reward, so the lists match the collection in
    // length without giving real screen positions.
    const std::vector<Point> elementPoints(kElementCount);
    const std::vector<Point> rewardPoints(_collection->collectionData->rewards.size());
    // The sound, the new amounts and the removal of the arrow follow only when the exchange
    // succeeds; a refused one leaves the widget as it was.
    if (GameController::Current().exchangeCollection(_collection, elementPoints, rewardPoints, Point())) {
        Refresh();
        AudioManager::PlayBonusTake();
        KillArrowOnInventoryItem();
    }
}

} // namespace brumvale
