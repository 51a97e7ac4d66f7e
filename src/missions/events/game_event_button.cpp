/*
 * Shows an event's icon with a progress pill at its lower edge, reloading the icon only when its
 * id changes.
 */
#include "missions/events/game_event_button.h"

#include "content/catalogue/library.h"
#include "content/icons/asset_icon.h"
#include "engine/widgets/label.h"
#include "ui/hud/hud_kit.h"

namespace brumvale {
namespace {

constexpr float kIconSize = 72.0f;
constexpr float kProgressWidth = 76.0f;

} // namespace

void GameEventButton::Build() {
    using namespace kit;
    // Into() hands the widgets to the members that the other methods dereference, so this must run
    // before them.
    Element(node())
        .Add(Layers(ItemIcon({}, kIconSize).Named("EventIcon").Into(_icon),
                    Pill(Readout(kProgressWidth, skin::kSmallNumber).Named("Progress").Into(_progressText))
                        .Pin(anchor::kBottom, {0, -6})))
        .PassPointer();
}

std::string GameEventButton::ProgressText() const {
    return _progressText->text();
}

void GameEventButton::SetProgressText(std::string_view text) {
    _progressText->SetText(std::string(text));
}

void GameEventButton::SetIcon(std::string_view objectId) {
    if (objectId != _iconURL) {
        // Remembered before the lookup, so an id that is not found is not looked up again until
        // another comes between; the icon shown stays.
        _iconURL = objectId;
        LoadActionIcon(objectId);
    }
}

void GameEventButton::LoadActionIcon(std::string_view objectId) {
    if (const LibraryItemPtr item = Library::instance().getItemById(objectId)) {
        _icon->Load(item);
    }
}

} // namespace brumvale
