/*
 * Sends one request for a picture and puts the result into a bitmap that is held by handle
 * meanwhile. The reply handler destroys the loader's node, picks the decoded or the default sprite
 * and then raises OnLoad. One loader therefore serves one download.
 */
#include "foundation/loading/web_sprite_loader.h"

#include "engine/http/http.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "foundation/display/bitmap.h"
#include "foundation/loading/assets_manager_new.h"
#include "foundation/loading/loading_globals.h"
#include "foundation/util/string_utils.h"

namespace brumvale {

void WebSpriteLoader::LoadSprite(Bitmap& bitmap, const std::string& url) {
    _outBitmap = bitmap;
    // An empty address stays empty instead of turning into the address of the content host itself.
    const bool relative = !url.empty() && !StringUtils::Contains(url, "://");
    engine::Scene::Get<engine::Http>().Send({.url = relative ? LoadingGlobals::STATIC_URL + url : url},
                                            {this, &WebSpriteLoader::OnDownloaded});
}

void WebSpriteLoader::Kill() {
    node().Destroy();
}

void WebSpriteLoader::OnDownloaded(const engine::HttpResponse& response) {
    engine::LogWarning("Loading sprite from web: {}", response.url);
    Kill();
    const engine::Vec2 bottomLeft(0.0f);
    // A failed request and a body that does not decode both end as null, which selects the default
    // sprite below.
    const engine::TexturePtr texture = response.ok() ? engine::Texture::Decode(response.body) : nullptr;
    // The bitmap may have gone during the download; OnLoad is raised even then.
    if (_outBitmap) {
        _outBitmap->setSprite(texture ? engine::Sprite::FromTexture(texture, bottomLeft)
                                      : AssetsManagerNew::Instance().DefaultSprite()->WithPivot(bottomLeft));
    }
    OnLoad();
}

} // namespace brumvale
