#pragma once

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "field/fwd.h"
#include "foundation/display/display_object_container.h"

#include <memory>

namespace brumvale {

class Cloud;
class RainfallScreen;
class Snowfall;

/// The root of the field's view. Back to front it shows one field, whatever is held over it for the moment,
/// the season's clouds or snow, and the rain.
class GameViewPort : public FSprite {
public:
    GameViewPort();

    /// May be null.
    const GameFieldPtr& field() const { return _field; }
    void setField(GameFieldPtr field);
    const FSpritePtr& container() const { return _container; }
    /// For the object in hand and the cursor over land for sale.
    const FSpritePtr& tempContainer() const { return _tempContainer; }

    /// Starts the weather, once the launch is over.
    void onGameInitialized();
    void setAnimationEnabled(bool value);

    /// Makes the camera jump to the cell.
    void centerViewPortOn(int x, int y, const engine::Callback& callback = {});
    /// Makes it glide there.
    void smoothTransitionCenterViewPortOn(int x, int y);
    /// Makes it glide to the object in hand, if there is one.
    void centerViewOn();

    /// Each does nothing when it is so already.
    void CreateRainfall();
    void RemoveRainfall();

private:
    void TranslateClouds(engine::Vec3 cameraMove);
    void TranslateWaterfall(engine::Vec3 cameraMove);

    GameFieldPtr _field;
    FSpritePtr _container;
    FSpritePtr _tempContainer;
    /// Exactly one of these two exists.
    std::shared_ptr<Cloud> _cloud;
    std::shared_ptr<Snowfall> _snowfall;
    std::shared_ptr<RainfallScreen> _rainfall;
};

} // namespace brumvale
