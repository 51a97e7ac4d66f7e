#pragma once

#include "content/fwd.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

#include <string>
#include <string_view>

namespace brumvale {

class AssetIcon;

/// A small picture with a text beside it; earlier lines of a text of several lines go under it in small
/// type. Make one with TemplatesList::Instantiate.
class ShopWindowInfoIcon : public engine::Component {
public:
    void Build();
    /// Empties the text and the picture.
    void Reset();

    void SetResourceId(std::string_view resourceId);
    void SetLibraryItem(const LibraryItemPtr& item);
    void LoadSprite(const engine::SpritePtr& sprite, bool nativeSize);
    /// An empty text takes no room. "1m\n8" shows 8 beside the picture with 1m under it.
    void SetText(std::string text);
    /// "have/required", in grey while there is too little.
    void SetCount(int have, int required);
    void SetTextColor(engine::Color color);
    /// Off, the picture is a faint silhouette.
    void SetIconEnabled(bool enabled);

private:
    engine::Handle<AssetIcon> _icon;
    engine::Handle<engine::Label> _text;
    engine::Handle<engine::Label> _note;
};

} // namespace brumvale
