#pragma once

#include "content/fwd.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

class ItemStage;

/// The card of something that a new level has unlocked.
class LevelUpWindowNewAvailableItem : public engine::Component {
public:
    static constexpr float kWidth = 172.0f;

    static LevelUpWindowNewAvailableItem& Create();
    void Initialize(const LibraryItemPtr& libraryItem);

private:
    void InitializeIcon();

    engine::Handle<ItemStage> _stage;
    engine::Handle<engine::Label> _text;
    LibraryItemPtr _libraryItem;
};

} // namespace brumvale
