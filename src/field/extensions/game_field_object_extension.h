#pragma once

#include "content/fwd.h"
#include "engine/core/handle.h"
#include "field/fwd.h"

namespace brumvale {

/// Base of what a field object carries according to its kind. It may outlive the object, and then has none.
class GameFieldObjectExtension : public engine::Tracked {
public:
    explicit GameFieldObjectExtension(GameFieldObject& owner);
    GameFieldObjectExtension(const GameFieldObjectExtension&) = delete;
    GameFieldObjectExtension& operator=(const GameFieldObjectExtension&) = delete;

    /// Null after `kill`.
    GameFieldObjectPtr gameFieldObject() const;
    /// Cuts the link to the object.
    virtual void kill() { _gameFieldObject = nullptr; }

protected:
    engine::Handle<GameFieldObject> _gameFieldObject;
    /// The object's item; it stays when the object goes.
    LibraryItemPtr _item;
};

} // namespace brumvale
