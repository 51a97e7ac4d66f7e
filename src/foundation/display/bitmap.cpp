/*
 * Links picture data to the sprite a display object shows. BitmapImage places and scales an inner
 * Bitmap from a frame, and BitmapPlayer only keeps a frame count and index.
 */
#include "foundation/display/bitmap.h"

#include "engine/render/sprite.h"
#include "foundation/util/numbers.h"

namespace brumvale {

int BitmapData::width() const {
    return sprite ? TruncateToInt(sprite->width()) : 0;
}

int BitmapData::height() const {
    return sprite ? TruncateToInt(sprite->height()) : 0;
}

void Bitmap::setBitmapData(BitmapDataPtr bitmapData) {
    if (bitmapData && bitmapData->sprite) {
        setSprite(bitmapData->sprite);
    }
    // Stored even when null, so bitmapData() may be null while the earlier picture still shows.
    _bitmapData = std::move(bitmapData);
}

const FrameDataVO FrameDataVO::NULLFRAME;

BitmapImage::BitmapImage() {
    _bitmap->setName("content");
    addChild(_bitmap);
}

void BitmapImage::setBitmap(const FrameDataVO& data) {
    _bitmap->setBitmapData(data.bitmapData);
    _bitmap->setX(data.offsetX);
    _bitmap->setY(data.offsetY);
    // A picture drawn at scale 2 is shown at 0.5, which cancels the enlargement.
    _bitmap->setScaleY(1 / data.scale);
    _bitmap->setScaleX(1 / data.scale);
}

void BitmapPlayer::init(const std::vector<FrameDataVO>& frames) {
    _totalFrames = static_cast<int>(frames.size());
    _currentFrame = 0;
}

void BitmapPlayer::setFrame(double frame) {
    // With 4 frames, frame 5 becomes 1. The test avoids a remainder by zero.
    _currentFrame = _totalFrames > 0 ? TruncateToInt(frame) % _totalFrames : 0;
}

} // namespace brumvale
