#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "foundation/fwd.h"

#include <string>

namespace brumvale {

namespace engine {
struct HttpResponse;
}

/// Downloads one picture into a Bitmap, with its pivot at the bottom left, and then destroys its own node. A
/// download that fails, or is neither http nor https, gives the default picture.
class WebSpriteLoader : public engine::Component {
public:
    /// An address without "://" is resolved against the content host's.
    void LoadSprite(Bitmap& bitmap, const std::string& url);
    void Kill();

    /// Called when the bitmap has its picture.
    engine::Callback OnLoad;

private:
    void OnDownloaded(const engine::HttpResponse& response);

    engine::Handle<Bitmap> _outBitmap;
};

} // namespace brumvale
