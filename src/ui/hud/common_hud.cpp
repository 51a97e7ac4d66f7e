/*
 * Build makes the collection tray and must run before OnGameInitialized, which initializes the
 * tray through the handle stored there.
 */
#include "ui/hud/common_hud.h"

#include "engine/widgets/widget.h"
#include "gameplay/collections/collection_tray.h"
#include "ui/facade/templates_list.h"

namespace brumvale {

void CommonHud::Build() {
    engine::Widget::Of(node()).Stretch();
    _collectionTray = TemplatesList::Instantiate<CollectionTray>(node());
}

void CommonHud::OnGameInitialized() {
    _collectionTray->Initialize();
}

} // namespace brumvale
