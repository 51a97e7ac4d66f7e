#pragma once

#include "engine/core/delegate.h"
#include "engine/widgets/scroll_view.h"
#include "ui/facade/templates_list.h"
#include "ui/widgets/custom_layout_group.h"

#include <algorithm>
#include <cmath>

namespace brumvale {

/// The rows of a long list of rows of one height: only those in view and one more exist. As the list scrolls,
/// those that leave at one end go to the other and are bound to the entries that they now stand for.
template <class Row>
class RecycledRows {
public:
    /// Binds a row to the entry at that index.
    using Bind = engine::Delegate<Row&, int>;

    void Attach(engine::ScrollView& view, engine::Vec2 rowSize, Bind bind,
                engine::Delegate<Row&> created = {}) {
        _view = view;
        _layout = view.content().Add<CustomLayoutGroup>(rowSize, false);
        _bind = std::move(bind);
        _created = std::move(created);
    }

    /// Starts again at the top with that many entries.
    void Reset(int count) {
        _count = count;
        _layout->SetElementsCount(count);
        _minIndexPrev = -1;
        _view->SetPosition(0);
        Layout();
    }

    /// Moves and binds the rows for the present scroll; nothing when the first row in view has stayed.
    void Layout() {
        const float height = _layout->ElementSize().y;
        const float viewHeight = _view->ViewLength();
        const int visible = static_cast<int>(std::ceil(viewHeight / height));
        const int first = std::max(0, static_cast<int>(std::floor(_view->position() / height)));
        if (first == _minIndexPrev && viewHeight == _viewHeightPrev) {
            return;
        }
        if (_minIndexPrev >= 0) {
            _layout->RotateChildren(first - _minIndexPrev);
        }
        _minIndexPrev = first;
        _viewHeightPrev = viewHeight;
        engine::Node& list = _view->content();
        while (list.childCount() < visible + 1) {
            Row& row = TemplatesList::Instantiate<Row>(list);
            if (_created) {
                _created(row);
            }
        }
        for (int place = 0; place < list.childCount(); ++place) {
            engine::Node& row = list.Child(place);
            const int index = first + place;
            engine::Widget::Of(row).Pin(engine::anchor::kTop, {0.0f, -height * static_cast<float>(index)});
            row.SetActive(index < _count);
            if (index < _count) {
                _bind(*row.Get<Row>(), index);
            }
        }
    }

    /// Brings the entry into view, at the top where the list is long enough; to the top for -1.
    void ScrollTo(int index) {
        const float height = _layout->ElementSize().y;
        const float target =
            std::max(0.0f, std::min(height * static_cast<float>(index),
                                    height * static_cast<float>(_count) - _view->ViewLength()));
        if (std::trunc(target) == std::trunc(_view->position())) {
            return;
        }
        _view->StopMovement();
        _view->SetPosition(target);
        Layout();
    }

    /// The row that stands for the entry, if it is laid out.
    Row* RowAt(int index) const {
        const int place = index - _minIndexPrev;
        engine::Node& list = _view->content();
        return _minIndexPrev >= 0 && index >= 0 && place < list.childCount() && place >= 0
                   ? list.Child(place).Get<Row>()
                   : nullptr;
    }

    /// The rows that stand for entries.
    std::vector<Row*> ActiveRows() const {
        std::vector<Row*> rows;
        for (engine::Node* row : _view->content().children()) {
            if (row->activeSelf()) {
                rows.push_back(row->Get<Row>());
            }
        }
        return rows;
    }

    float RowHeight() const { return _layout->ElementSize().y; }
    int MinIndex() const { return _minIndexPrev; }

private:
    engine::Handle<engine::ScrollView> _view;
    engine::Handle<CustomLayoutGroup> _layout;
    Bind _bind;
    engine::Delegate<Row&> _created;
    int _count = 0;
    int _minIndexPrev = -1;
    float _viewHeightPrev = 0;
};

} // namespace brumvale
