#pragma once

#include "engine/render/fwd.h"
#include "engine/widgets/graphic.h"
#include "fieldview/plane/flag_bender.h"

namespace brumvale {

/// The cloth behind the plane, with its ropes. Its node stands at the plane and is turned with it, so that
/// the cloth trails to the left in its space. It turns over as it passes the vertical, and so always reads
/// upright.
class BannerView : public engine::Graphic {
public:
    BannerView(engine::TexturePtr texture, engine::MaterialPtr material);

    FlagBender& bender() { return _bender; }

    void OnCreate() override;
    void Draw(const engine::DrawContext& context) override;

private:
    FlagBender _bender;
    engine::TexturePtr _texture;
    engine::MaterialPtr _material;
};

} // namespace brumvale
