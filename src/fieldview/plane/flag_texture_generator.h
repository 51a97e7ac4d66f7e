#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

#include <string>

namespace brumvale {

/// Paints a text over a background into the banner's texture, once for each change. Its node is never shown.
class FlagTextureGenerator : public engine::Component {
public:
    /// In canvas units.
    static constexpr float kWidth = 340.0f;
    static constexpr float kHeight = 64.0f;

    const std::string& Text() const;
    void SetText(std::string text);
    void SetBgImage(engine::SpritePtr sprite);
    const engine::TexturePtr& texture() const { return _texture; }

    void OnCreate() override;

private:
    void Render();

    engine::Handle<engine::Label> _flagText;
    engine::Handle<engine::Image> _bgImage;
    engine::TexturePtr _texture;
};

} // namespace brumvale
