/*
 * Puts a catalogue item's picture into a small landscape and scales the two together until the
 * picture fills its room on the card. Create runs Build, which fills the handles that Show needs.
 * Show picks the scenery and starts the load; the scene stays hidden until the icon raises Shown,
 * and FitScene then measures the sprite and reveals it. ArrangeScenery and FitScene both read
 * _libraryItem, so Show stores it first.
 */
#include "shop/window/item_stage.h"

#include "content/catalogue/library_item.h"
#include "engine/render/sprite.h"
#include "field/geometry/iso_math.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

using engine::Vec2;

constexpr Vec2 kStageSize{156.0f, 168.0f};
/// The part of the stage that a picture may fill.
constexpr Vec2 kPictureRoom{142.0f, 140.0f};
constexpr float kMostFieldEnlargement = 2.0f;
constexpr float kMostIconEnlargement = 1.25f;
constexpr int kWaterBackFrame = 2;

// Places in the scene, which is in field pixels around the middle of the ground.
constexpr float kGroundHeight = 72.0f;
constexpr float kGroundY = -kGroundHeight / 2;
constexpr float kFloorLift = 6.0f;
constexpr float kVehicleY = kGroundY + 100.0f - 0.3f * kGroundHeight;
constexpr Vec2 kBuildingPlate{-10.0f, -55.0f};
constexpr float kPlateDropPerCell = 20.0f;
constexpr Vec2 kVehiclePlate{15.0f, -60.0f};
constexpr Vec2 kGoodsPlate{-15.0f, -60.0f};

// The pivot is at the bottom edge, so an offset gives the height at which the picture stands,
// whatever its size.
kit::Element Standing(std::string_view picture) {
    const kit::Element element = kit::Picture(picture);
    element.widget().SetPivot(engine::anchor::kBottom);
    return element;
}

} // namespace

kit::Element ItemStage::Create() {
    const kit::Element stage = kit::Element::Create("Stage").Size(kStageSize.x, kStageSize.y).PassPointer();
    stage.widget().SetClips(true);
    stage.node().Add<ItemStage>().Build();
    return stage;
}

void ItemStage::Build() {
    using namespace kit;
    const Element picture =
        Element::Create("Image").With<engine::Image>().With<ShopAssetIcon>().Into(_assetIcon);
    _assetIcon->Shown.Add({this, &ItemStage::FitScene});
    const Element ground = Standing("shop/ground").Named("Ground").Into(_ground);
    ground.widget().SetOffset({0.0f, kGroundY});
    const Element scene = Element::Create("Scene").Into(_scene).Add(
        Standing("shop/glow").Named("Plate").Into(_objectBackground), ground, picture);
    // Land and water lie outside the scene node, so the scaling in FitScene leaves them filling
    // the stage.
    Element(node()).Add(Element::Create("Land").Frame("shop/land").Fill().Into(_objectBackgroundBig),
                        Element::Create("Water").Frame("shop/water").Fill().Into(_objectBackgroundBigWater),
                        scene);
}

void ItemStage::Show(const LibraryItemPtr& item, Vec2 offset, Vec2 scale) {
    _libraryItem = item;
    _correction = offset;
    _assetIcon->SetOffset(ArrangeScenery() + offset);
    _assetIcon->SetScale(scale);
    // Or the picture of the item before would stay until this one has arrived.
    _scene->SetActive(false);
    _assetIcon->Load(item);
}

void ItemStage::SetPlate(engine::SpritePtr sprite) {
    _objectBackground->SetEnabled(sprite != nullptr);
    _objectBackground->SetSprite(std::move(sprite));
}

Vec2 ItemStage::ArrangeScenery() {
    const LibraryItemFieldData* field = _libraryItem->fieldData.get();
    const bool vehicle = !field && _libraryItem->carData;
    const bool onWater = (field || vehicle) && _libraryItem->fieldBackFrame() == kWaterBackFrame;
    // One short side is enough: a field of 2 by 5 counts as small and gets the ground, one of 3 by
    // 5 gets the plate. On water neither is shown.
    const bool small = field && (field->sizeX <= 2 || field->sizeY <= 2);
    _objectBackgroundBigWater->SetActive(onWater);
    _objectBackgroundBig->SetActive(!onWater);
    _ground->SetActive(!onWater && small);
    _objectBackground->node().SetActive(!onWater && !small);

    engine::Widget& plate = _objectBackground->widget();
    if (!field) {
        plate.SetOffset(vehicle ? kVehiclePlate : kGoodsPlate);
        return {0.0f, vehicle ? kVehicleY : kGroundY};
    }
    // A side of 3 keeps the plate at -55. Where both sides are longer it sinks by 20 for each cell
    // of sizeY, so a sizeY of 5 puts it at -100.
    const bool medium = field->sizeX == 3 || field->sizeY == 3;
    plate.SetOffset(medium ? kBuildingPlate
                           : Vec2(kBuildingPlate.x, -kPlateDropPerCell * static_cast<float>(field->sizeY)));
    // A floor lower than the ground's 72 is raised by half the difference: one 40 high gives -36 +
    // 6 + 16 = -14.
    const float floorHeight = IsoMath::GetFloorBounds(Vec2(field->sizeX, field->sizeY)).height();
    return {0.0f, kGroundY + kFloorLift + (kGroundHeight - floorHeight) / 2};
}

void ItemStage::FitScene() {
    auto& image = *_assetIcon->node().Get<engine::Image>();
    const engine::Sprite& sprite = *image.sprite();
    const engine::Rect drawn = sprite.trimmedBounds();
    // A sprite with nothing drawn would make the scale divide by zero; the scene then stays
    // hidden.
    if (drawn.empty()) {
        return;
    }
    const float most = _libraryItem->showFieldBackInShop() ? kMostFieldEnlargement : kMostIconEnlargement;
    // The tightest limit wins: a drawing of 200 by 100 with a cap of 1.25 gets min(0.71, 1.4,
    // 1.25) = 0.71.
    const float scale = std::min({kPictureRoom.x / drawn.width(), kPictureRoom.y / drawn.height(), most});
    // The sprite measures from its own pivot, so the difference to the widget's pivot is added.
    // The correction is taken out again, or the centring would cancel it.
    const Vec2 middle = drawn.center() + (sprite.pivot() - image.widget().pivot()) * sprite.size() +
                        image.widget().offset() - _correction;
    // What is low stands on the lawn, rather than floating in the middle of the sky.
    const float drop = (kPictureRoom.y - drawn.height() * scale) / 4;
    _scene->SetActive(true);
    _scene->SetLocalScale(scale);
    engine::Widget::Of(*_scene).SetOffset(-middle * scale - Vec2(0.0f, drop));
}

} // namespace brumvale
