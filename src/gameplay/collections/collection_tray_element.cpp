/*
 * Fills one slot with an icon and its item's id, and runs the blinking as a task that a new
 * Initialize or StartBlinking cuts short.
 */
#include "gameplay/collections/collection_tray_element.h"

#include "content/catalogue/library_item.h"
#include "content/icons/asset_icon.h"

namespace brumvale {
namespace {

constexpr engine::Color kColorVisible;
constexpr engine::Color kColorHidden{0.0f, 0.0f, 0.0f, 0.3f};
constexpr int kBlinks = 10;
constexpr float kShortestPhaseSeconds = 0.1f;
constexpr float kPhaseSpanSeconds = 0.2f;

} // namespace

CollectionTrayElement::CollectionTrayElement(AssetIcon& icon) : _icon(icon) {}

void CollectionTrayElement::Initialize(const LibraryItemPtr& item, int cnt) {
    if (!item) {
        return;
    }
    _icon->Load(item);
    _id = item->id;
    StopBlinking();
    // Comes after StopBlinking, which paints the icon bright; the other way round, a slot with a
    // count of 0 would not be shaded.
    _icon->SetColor(cnt < 1 ? kColorHidden : kColorVisible);
}

void CollectionTrayElement::StartBlinking() {
    StopTasks();
    if (running()) {
        StartTask(Blink());
    }
}

void CollectionTrayElement::StopBlinking() {
    StopTasks();
    _icon->SetColor(kColorVisible);
}

engine::Task CollectionTrayElement::Blink() {
    for (int blink = 0; blink < kBlinks; ++blink) {
        const bool shown = blink % 2 == 1;
        const float progress = static_cast<float>(blink) / kBlinks;
        _icon->SetColor(shown ? kColorVisible : kColorHidden);
        // Shaded phases shrink from 0.3 seconds at blink 0 to 0.14 at blink 8, while bright ones
        // grow from 0.12 at blink 1 to 0.28 at blink 9.
        co_await engine::Seconds((shown ? progress : 1.0f - progress) * kPhaseSpanSeconds +
                                 kShortestPhaseSeconds);
    }
    StopBlinking();
}

} // namespace brumvale
