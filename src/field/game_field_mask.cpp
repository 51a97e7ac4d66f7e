#include "field/game_field_mask.h"

#include "content/catalogue/library_item.h"
#include "engine/core/log.h"
#include "field/field_items.h"
#include "field/object/game_field_object.h"

namespace brumvale {
namespace {

void CheckPuttingIn(const GameFieldObjectPtr& found, const GameFieldObject& obj, Cell cell) {
    if (found) {
        engine::LogError("ERR542 Mask object {0} at cell {2}:{3} was overwritten with {1}.",
                         found->libraryItem()->id, obj.libraryItem()->id, cell.x, cell.y);
    }
}

void CheckTakingOut(const GameFieldObjectPtr& found, const GameFieldObject& obj, Cell cell) {
    if (!found) {
        engine::LogError("ERR541 Mask contains no object at cell {1}:{2} expected {0}.",
                         obj.libraryItem()->id, cell.x, cell.y);
    } else if (found.get() != &obj) {
        engine::LogError("ERR541 Mask contains wrong object {0} at cell {2}:{3} expected {1}.",
                         found->libraryItem()->id, obj.libraryItem()->id, cell.x, cell.y);
    }
}

} // namespace

GameFieldLayer GameFieldMask::GetObjectLayer(const GameFieldObject& obj) {
    if (obj.fieldNoMask) {
        return GameFieldLayer::Field;
    }
    const GameFieldLayer layer = obj.libraryItem()->fieldData->Layer;
    return layer == GameFieldLayer::Ground ? GameFieldLayer::Default : layer;
}

void GameFieldMask::SetObject(const GameFieldObjectPtr& obj, bool value) {
    const GameFieldLayer layer = GetObjectLayer(*obj);
    const auto check = value ? CheckPuttingIn : CheckTakingOut;
    obj->footprint().ForEach([&](Cell cell) {
        check(GetObjectAt(cell, layer), *obj, cell);
        SetObjectAt(cell.x, cell.y, layer, value ? obj : nullptr);
    });
}

void GameFieldMask::SetObjectAt(int x, int y, GameFieldLayer layer, const GameFieldObjectPtr& obj) {
    Layer& cells = _mask[static_cast<int>(layer)];
    if (obj) {
        cells[{x, y}] = obj;
    } else {
        cells.erase({x, y});
    }
}

void GameFieldMask::Clear() {
    for (Layer& cells : _mask) {
        cells.clear();
    }
}

GameFieldObjectPtr GameFieldMask::GetObjectAt(int x, int y, GameFieldLayer layer) const {
    return GetObjectAt(Cell{x, y}, layer);
}

GameFieldObjectPtr GameFieldMask::GetObjectAt(Cell cell, GameFieldLayer layer) const {
    const Layer& cells = _mask[static_cast<int>(layer)];
    const auto found = cells.find(cell);
    return found == cells.end() ? nullptr : found->second.lock();
}

GameFieldObjectPtr GameFieldMask::GetSingleObjectAt(int x, int y, int w, int h, GameFieldLayer layer) const {
    if (w <= 0 || h <= 0) {
        return nullptr;
    }
    const GameFieldObjectPtr first = GetObjectAt(x, y, layer);
    const auto holdsFirst = [&](Cell cell) { return GetObjectAt(cell, layer) == first; };
    return CellRect{{x, y}, {w, h}}.All(holdsFirst) ? first : nullptr;
}

bool GameFieldMask::IsEmpty(int x, int y, int w, int h, GameFieldLayer layer, bool ignoreDirt) const {
    return CellRect{{x, y}, {w, h}}.All([&](Cell cell) {
        const GameFieldObjectPtr found = GetObjectAt(cell, layer);
        return !found || (ignoreDirt && found->libraryItem()->id == FieldItems::kDirt);
    });
}

bool GameFieldMask::IsNotEmpty(int x, int y, int w, int h, GameFieldLayer layer) const {
    return CellRect{{x, y}, {w, h}}.All([&](Cell cell) { return GetObjectAt(cell, layer) != nullptr; });
}

bool GameFieldMask::IsEmptyAboveLayer(int x, int y, int w, int h, GameFieldLayer layer,
                                      bool ignoreDirt) const {
    for (int above = static_cast<int>(layer) - 1; above >= 0; --above) {
        if (!IsEmpty(x, y, w, h, static_cast<GameFieldLayer>(above), ignoreDirt)) {
            return false;
        }
    }
    return true;
}

} // namespace brumvale
