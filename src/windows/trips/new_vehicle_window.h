#pragma once

#include "content/fwd.h"
#include "ui/window/window_with_close_button.h"

namespace brumvale {

class AssetIcon;

/// Celebrates the first vehicle of a kind once it has driven in to its garage: the vehicle on a podium, its
/// name, and a title that says whether it is a ship, a helicopter, a balloon or a vehicle of the road.
class NewVehicleWindow : public WindowWithCloseButton {
public:
    /// The picture on which each vehicle stands.
    static constexpr const char* kPodium = "cars/podium";

    void Build() override;
    /// Without `shareButton` the window has no button; its close button and a tap beside it close it.
    void Initialize(const LibraryItemPtr& item, bool shareButton);
    void SetVehicle(const LibraryItemPtr& item);
    const LibraryItemPtr& libraryItem() const { return _libraryItem; }

    void OnShareClick();
    void onFaderClick() override { OnCloseClick(); }

private:
    engine::Handle<AssetIcon> _vehicle;
    engine::Handle<ButtonWithText> _buttonShare;
    engine::Handle<engine::Label> _subtitle;
    LibraryItemPtr _libraryItem;
};

} // namespace brumvale
