#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace brumvale {

/// The contents of a tab.
class WindowTabPane : public engine::Component {
public:
    void SetSelected(bool selected) { node().SetActive(selected); }
};

/// A tab's button. It only reports clicks: the window selects one of its tabs and deselects the rest.
class WindowTab : public engine::Component {
public:
    /// The pane, if any, is active while the tab is selected.
    explicit WindowTab(engine::Node* pane = nullptr) : _pane(pane) {}

    engine::Signal<WindowTab&> Click;

    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    engine::Node* Pane() const { return _pane.get(); }
    WindowTabPane* PaneComponent() const { return _pane ? _pane->Get<WindowTabPane>() : nullptr; }

    void OnClick();
    /// Takes the children "Normal" and "Selected" as its two looks.
    virtual void Reset();
    virtual void UpdateState();

private:
    engine::Handle<engine::Node> _lookNormal;
    engine::Handle<engine::Node> _lookSelected;
    engine::Handle<engine::Node> _pane;
    bool _selected = false;
};

} // namespace brumvale
