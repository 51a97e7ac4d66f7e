/*
 * Moves goods between a warehouse list and a container list, and starts the packaging once the
 * container is full. Taps call the pack and unpack handlers directly; a drag ends in OnDrop, which
 * lets the dragged picture fly to the other panel and passes the handler to run on landing. Until
 * then and afterwards the moves are mere reservations: a unit counted in a container row is also
 * reserved in its warehouse row, and _containerFill holds the summed weight. Pack and Unpack have
 * to change all three together.
 */
#include "windows/packaging/packaging_plant_window.h"

#include "content/catalogue/library.h"
#include "content/catalogue/recipes.h"
#include "content/catalogue/tags.h"
#include "content/player/player_self.h"
#include "content/texts/vantrel_texts.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

using engine::Widget;

constexpr float kHeaderIconSize = 48.0f;

// A good with a recyclePrice of 0 is refused, because that number is its weight and it would never
// fill the container. A plant without tags takes any good that has a weight; otherwise one common
// tag is enough.
bool Accepts(const LibraryItem& plant, const LibraryItem& good) {
    return good.recyclePrice != 0 && (plant.tags.empty() || Tags::haveCommonTags(plant.tags, good.tags));
}

} // namespace

void UserInterface::ShowPackagingPlantWindow(const GameFieldObjectPtr& gameFieldObject,
                                             const RecipeVOPtr& recipe) {
    auto& window = SingleWindow<PackagingPlantWindow>();
    window.Initialize(gameFieldObject, recipe);
    Windows().OpenChild(window);
}

void PackagingPlantWindow::Build() {
    using namespace kit;
    const Element warehouse = BuildPanel(
        _container1, Row(Icon("hud/warehouse", kHeaderIconSize), Heading().Into(_captionInventory)));
    const Element container =
        BuildPanel(_container2, Row(ItemIcon({}, kHeaderIconSize).Into(_containerIcon),
                                    Heading().Into(_captionPacked), Progress().Grow().Into(_packedCount)));
    const Element pack = Button({}, Tone::Primary, {this, &PackagingPlantWindow::handlerPackClick});
    Mount(
        Dialog({}, Column(Row(warehouse.Named("Warehouse"), Icon(skin::kArrowRight, 44).Tint(skin::kRowArrow),
                              container.Named("Container")),
                          Row(Paragraph({}, 700).TextAlign(Align::Start).Grow().Into(_captionInfo),
                              pack.Named("PackButton").MinSize(220).Into(_buttonPack)))));
    const Element dragged = ItemIcon({}, 80).Named("Dragged").Pin(anchor::kCenter).PassPointer().Hidden();
    // Both panels share this one picture. Each row receives it when it is filled in, and OnDrop
    // asks it which row is being dragged.
    _draggableIcon = node().Add<PackagingWindowDraggableIcon>(dragged.Under(node()).Get<AssetIcon>());
}

kit::Element PackagingPlantWindow::BuildPanel(Panel& panel, kit::Element header) {
    constexpr int kColumns = 4;
    const kit::Element well = kit::Well(header.Gap(8), kit::ScrollGrid(kColumns, 430, 330).Into(panel.view));
    // The rows are attached to the content of the view, so the view must have been created by the
    // line above.
    panel.rows.Attach(node(), panel.view->content());
    return well.Gap(skin::kSmallGap).Into(panel.frame);
}

void PackagingPlantWindow::Initialize(const GameFieldObjectPtr& gameFieldObject, const RecipeVOPtr& recipe) {
    // The check comes before any member changes, so a refused call leaves the window as it was.
    if (!gameFieldObject || !recipe) {
        throw std::invalid_argument("Packing needs a plant and a recipe");
    }
    SetTitle(VantrelTexts::TXT_PACKAGING_TITLE);
    _captionInventory->SetText(VantrelTexts::TXT_PACKAGING_WAREHOUSE_TITLE);
    _captionPacked->SetText(VantrelTexts::TXT_PACKAGING_CONTAINER_TITLE);
    _captionInfo->SetText(VantrelTexts::TXT_PACKAGING_HELP);
    _buttonPack->SetTitle(VantrelTexts::TXT_PACKAGING_BUTTON);

    _gameFieldObject = gameFieldObject;
    _recipe = recipe;
    _container = recipe->ingredient1 ? Library::instance().getItemById(recipe->ingredient1->item) : nullptr;
    // Without a container the size is 0, which keeps canPack() false and the button disabled.
    _containerSize = _container ? _container->capacity : 0;
    _containerIcon->Load(_container);
    // The window is reused, so the rows and the scroll position of the last visit have to go. Old
    // warehouse rows would still refer to their inventory entries.
    for (Panel* panel : {&_container1, &_container2}) {
        panel->rows.Clear();
        panel->view->SetPosition(0);
    }
    ListWarehouse(*gameFieldObject->libraryItem());
    // The caption and the button depend on _containerSize, so this has to follow its assignment.
    setContainerFill(0);
}

void PackagingPlantWindow::ListWarehouse(const LibraryItem& plant) {
    for (InventoryItem* entry : GameController::Current().playerSelf().inventory.Items()) {
        const LibraryItemPtr good = Library::instance().getItemById(entry->libraryItemId);
        if (entry->qty() != 0 && good && Accepts(plant, *good)) {
            getItem(*entry, good);
        }
    }
}

PackagingWindowItem& PackagingPlantWindow::getItem(InventoryItem& inventoryItem,
                                                   const LibraryItemPtr& libraryItem) {
    // A good that is already listed has its row filled again instead of getting a second one.
    // SetData also puts its reservation back to 0.
    PackagingWindowItem* listed = _container1.Find(libraryItem);
    PackagingWindowItem& row = listed ? *listed : _container1.rows.Append(libraryItem->id);
    row.SetData(&inventoryItem, libraryItem, _container);
    row.callBackClick = {this, &PackagingPlantWindow::handlerPackItem};
    row.draggableIcon = _draggableIcon;
    return row;
}

PackagingWindowItem& PackagingPlantWindow::getReservedItem(const LibraryItemPtr& libraryItem) {
    if (PackagingWindowItem* listed = _container2.Find(libraryItem)) {
        // An existing row is returned untouched, since SetData would wipe the units already
        // reserved in it.
        return *listed;
    }
    PackagingWindowItem& row = _container2.rows.Append(libraryItem->id);
    // Without an inventory entry, the row shows its reserved units as its count.
    row.SetData(nullptr, libraryItem, _container);
    row.callBackClick = {this, &PackagingPlantWindow::handlerUnpackItem};
    row.draggableIcon = _draggableIcon;
    return row;
}

void PackagingPlantWindow::setContainerFill(std::uint32_t fill) {
    _containerFill = fill;
    // The text is capped but the bar's value is not: with a size of 50 and a fill of 54 the text
    // reads 50 / 50 and the bar is given 1.08.
    _packedCount->SetText(fmt::format("{} / {}", std::min(fill, _containerSize), _containerSize));
    _packedCount->SetValue(_containerSize != 0 ? static_cast<float>(fill) / static_cast<float>(_containerSize)
                                               : 0);
    _buttonPack->SetInteractable(canPack());
}

void PackagingPlantWindow::Pack(PackagingWindowItem& row, std::uint32_t units) {
    if (row.Count() == 0) {
        return;
    }
    AudioManager::PlayClick();
    // The fill is checked again before each unit, so dragging a whole good stops at the unit that
    // fills the container. With a size of 20 and a weight of 8 the fill goes 8, 16, 24, and the
    // rest stays in the warehouse.
    for (; units > 0 && !canPack(); --units) {
        PackagingWindowItem& packed = getReservedItem(row.GetLibraryItem());
        packed.SetReserved(packed.Reserved() + 1);
        row.SetReserved(row.Reserved() + 1);
        setContainerFill(_containerFill + row.Weight());
    }
}

void PackagingPlantWindow::Unpack(PackagingWindowItem& row, std::uint32_t units) {
    if (row.Reserved() == 0) {
        return;
    }
    AudioManager::PlayClick();
    // The numbers are unsigned, so units must not exceed what the row has reserved; the callers
    // pass 1 or the whole reservation. Taking one unit of weight 8 from a fill of 24 leaves 16,
    // and with a size of 20 the button is disabled again.
    setContainerFill(_containerFill - units * row.Weight());
    if (PackagingWindowItem* source = _container1.Find(row.GetLibraryItem())) {
        source->SetReserved(source->Reserved() - units);
    }
    row.SetReserved(row.Reserved() - units);
    // The removal comes last, because the steps above still read the good and the weight from this
    // row.
    if (row.Reserved() == 0) {
        _container2.rows.Remove(row);
    }
}

void PackagingPlantWindow::handlerPackClick() {
    if (tutorial::TutorialManager::Instance().BlockedByTutorialArrow() || !canPack()) {
        return;
    }
    PriceList goods;
    // The goods are collected before the window closes. Each entry holds units, not weight: three
    // units of weight 8 are listed as 3.
    for (const PackagingWindowItem* row : _container2.rows.Rows()) {
        goods.emplace_back(row->GetLibraryItem()->id, row->Reserved());
    }
    // Taking the plant out of its member means that another click finds none and cannot start the
    // same packing twice. The lock gives null if the plant is gone by now.
    const GameFieldObjectPtr plant = std::exchange(_gameFieldObject, {}).lock();
    AudioManager::PlayClick();
    Close();
    if (plant && plant->buildingData()) {
        GameController::Current().onStartPackaging(plant, _recipe, goods);
    }
}

void PackagingPlantWindow::OnDrop(const engine::PointerEvent& event) {
    const PackagingWindowItem* row = _draggableIcon->Item();
    if (!row) {
        return;
    }
    // The list that holds the row tells the direction, and just the opposite panel counts as a
    // target.
    const bool packing = row->node().IsInside(_container1.rows.list());
    const Panel& target = packing ? _container2 : _container1;
    const bool overTarget = target.frame->ScreenRect().Contains(event.position);
    // A full container takes nothing more, while unpacking is not refused.
    const bool refused = overTarget && packing && canPack();
    if (refused) {
        AudioManager::PlayWrongAction();
    }
    if (!overTarget || refused) {
        // The picture flies back to where the drag began and carries no operation, so the good
        // stays on its side.
        _draggableIcon->OnDrop(_draggableIcon->StartPoint(), {});
        return;
    }
    // The units change sides when the picture lands, not at the drop.
    _draggableIcon->OnDrop(target.LandingPoint(row->GetLibraryItem()),
                           {this, packing ? &PackagingPlantWindow::handlerFullPackItem
                                          : &PackagingPlantWindow::handlerFullUnpackItem});
}

PackagingWindowItem* PackagingPlantWindow::Panel::Find(const LibraryItemPtr& good) const {
    for (PackagingWindowItem* row : rows.Rows()) {
        // The pointers are compared, not the ids, so a good has to come from the same library
        // entry to be found.
        if (row->GetLibraryItem() == good) {
            return row;
        }
    }
    return nullptr;
}

engine::Vec2 PackagingPlantWindow::Panel::LandingPoint(const LibraryItemPtr& good) const {
    if (const PackagingWindowItem* same = Find(good)) {
        return Widget::Of(same->node()).ScreenRect().center();
    }
    if (const std::vector<PackagingWindowItem*> all = rows.Rows(); !all.empty()) {
        const engine::Rect last = Widget::Of(all.back()->node()).ScreenRect();
        // A new row is expected after the last one, so the picture aims at that row's right edge.
        // A last row from x 100 to 188 and y 40 to 140 gives (188, 90).
        return {last.max.x, last.center().y};
    }
    return view->widget().ScreenRect().center();
}

} // namespace brumvale
