/*
 * Switches a tab's two looks and its pane together, and reports clicks without changing the
 * selection itself. Reset has to run before the looks can follow; until then UpdateState finds
 * empty handles and skips them.
 */
#include "ui/window/window_tab.h"

#include "foundation/sound/audio_manager.h"

namespace brumvale {

void WindowTab::SetSelected(bool selected) {
    _selected = selected;
    UpdateState();
    // A pane without a WindowTabPane is switched directly, and a tab without a pane changes only
    // its looks.
    if (WindowTabPane* pane = PaneComponent()) {
        pane->SetSelected(selected);
    } else if (_pane) {
        _pane->SetActive(selected);
    }
}

void WindowTab::OnClick() {
    AudioManager::PlayClick();
    Click.Emit(*this);
}

void WindowTab::Reset() {
    _lookNormal = node().Find("Normal");
    _lookSelected = node().Find("Selected");
}

void WindowTab::UpdateState() {
    if (_lookNormal) {
        _lookNormal->SetActive(!_selected);
    }
    if (_lookSelected) {
        _lookSelected->SetActive(_selected);
    }
}

} // namespace brumvale
