/*
 * Ties an extension to its field object through a handle, and gives the object out as a shared
 * pointer.
 */
#include "field/extensions/game_field_object_extension.h"

#include "field/object/game_field_object.h"

namespace brumvale {

GameFieldObjectExtension::GameFieldObjectExtension(GameFieldObject& owner)
    : _gameFieldObject(owner), _item(owner.libraryItem()) {}

GameFieldObjectPtr GameFieldObjectExtension::gameFieldObject() const {
    return _gameFieldObject ? _gameFieldObject->Shared() : nullptr;
}

} // namespace brumvale
