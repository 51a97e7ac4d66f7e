/*
 * Shows a picture in a draggable icon and turns the drag into hits on field objects. Initialize
 * resets the icon, then takes a sprite that is at hand or requests an asset, whose picture arrives
 * in AssetLoaded. _asset holds that request, and Clean drops it before another picture is set.
 * OnDrag hands the points along the pointer's way to Touch, which reports new objects through
 * OnHitObject.
 */
#include "ui/hud/tools/interactive_resource.h"

#include "content/catalogue/library_item.h"
#include "field/object/game_field_object.h"
#include "foundation/icons/sprites_list.h"
#include "foundation/loading/assets_manager.h"
#include "foundation/util/string_utils.h"
#include "gameplay/input/input_event_manager.h"
#include "ui/hud/tools/drag_path.h"
#include "ui/kit/kit.h"

namespace brumvale {

kit::Element InteractiveResource::Create(float size) {
    const kit::Element image = kit::Icon("", size).Named("Image");
    const kit::Element icon = kit::Element::Create("Resource").Size(size).Add(image);
    image.Into(icon.node().Add<InteractiveResource>()._resourceImage);
    return icon;
}

void InteractiveResource::Initialize(const LibraryItemPtr& item) {
    Reset();
    Load(item);
}

void InteractiveResource::Initialize(const std::string& path) {
    Reset();
    _resourceImage->SetSprite(skin::Find(path));
}

void InteractiveResource::Reset() {
    Clean();
    _resourceImage->SetSprite(nullptr);
    // A drag moves only the image child, so a zero offset brings the picture back to its place in
    // the icon.
    _resourceImage->widget().SetOffset(engine::Vec2(0.0f));
    _touchedObjects.clear();
}

void InteractiveResource::Load(const LibraryItemPtr& item) {
    if (const engine::SpritePtr icon = SpritesList::Instance().GetIcon(item->id)) {
        // An earlier request that completed later would replace this sprite.
        Clean();
        _resourceImage->SetSprite(icon);
    } else {
        Load(item->url);
    }
}

void InteractiveResource::Load(const std::string& url) {
    Clean();
    if (url.empty()) {
        engine::LogError("Trying to load icon with empty url");
        return;
    }
    // "icons/a.png" becomes "content/icons/a.png"; a url with a scheme or with that prefix is used
    // as it is.
    const bool complete = StringUtils::Contains(url, "://") || url.starts_with("content/");
    _asset = AssetsManager::instance().getAsset(complete ? url : "content/" + url, AssetsManager::kPicture);
    AssetExtensions::OnComplete(*_asset, {this, &InteractiveResource::AssetLoaded});
}

void InteractiveResource::AssetLoaded(Asset& asset) {
    _resourceImage->SetSprite(asset.Sprite());
}

void InteractiveResource::Clean() {
    if (const AssetPtr asset = std::exchange(_asset, nullptr)) {
        AssetExtensions::ClearEventHandlers(*asset, {this, &InteractiveResource::AssetLoaded});
    }
}

bool InteractiveResource::Takes(engine::Gesture gesture) const {
    return gesture == engine::Gesture::Drag || gesture == engine::Gesture::Click ||
           gesture == engine::Gesture::Press;
}

void InteractiveResource::OnDrag(const engine::PointerEvent& event) {
    _resourceImage->widget().SetScreenPosition(event.position);
    // A move of 20 pixels gives three points: a third, two thirds and all of the way.
    for (const engine::Vec2 point : PointsPassed(event)) {
        // What it touches may put the tool away.
        if (running()) {
            Touch(point);
        }
    }
}

void InteractiveResource::Touch(engine::Vec2 screenPoint) {
    InputEventManager& input = InputEventManager::Instance();
    input.UpdateManual(screenPoint);
    // Kept as a local list, since OnHitObject may change the field during the loop.
    const std::vector<DisplayObjectPtr> hits = input.ObjectsUnderCursor();
    for (const DisplayObjectPtr& hit : hits) {
        const GameFieldObjectPtr object = std::dynamic_pointer_cast<GameFieldObject>(hit);
        if (object && std::ranges::count(_touchedObjects, engine::Handle(object.get())) == 0) {
            // Listed before the call, so it counts as touched even if the handler does nothing
            // with it.
            _touchedObjects.emplace_back(*object);
            OnHitObject(object);
        }
    }
}

} // namespace brumvale
