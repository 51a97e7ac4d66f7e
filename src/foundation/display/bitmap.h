#pragma once

#include "foundation/display/display_object_container.h"

namespace brumvale {

/// The picture of a Bitmap.
class BitmapData {
public:
    explicit BitmapData(engine::SpritePtr sprite = nullptr) : sprite(std::move(sprite)) {}

    /// The sprite's logical size; 0 without one.
    int width() const;
    int height() const;

    engine::SpritePtr sprite;
};

/// Shows the sprite of a BitmapData.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr bitmapData = nullptr) { setBitmapData(std::move(bitmapData)); }

    const BitmapDataPtr& bitmapData() const { return _bitmapData; }
    /// Null, or data without a sprite, leaves the picture that is shown.
    void setBitmapData(BitmapDataPtr bitmapData);

private:
    BitmapDataPtr _bitmapData;
};

/// A picture with the offset and the scale at which it was drawn.
struct FrameDataVO {
    static const FrameDataVO NULLFRAME;

    BitmapDataPtr bitmapData;
    double offsetX = 0;
    double offsetY = 0;
    double scale = 1;
};

/// A container that shows one FrameDataVO in its place and at its true size.
class BitmapImage : public FSprite {
public:
    BitmapImage();
    explicit BitmapImage(const FrameDataVO& data) : BitmapImage() { setBitmap(data); }

    void setBitmap(const FrameDataVO& data);
    const BitmapPtr& bitmap() const { return _bitmap; }

private:
    BitmapPtr _bitmap = std::make_shared<Bitmap>();
};

/// Counts through a cycle of frames; its user shows them with setBitmap.
class BitmapPlayer : public BitmapImage {
public:
    void init(const std::vector<FrameDataVO>& frames);
    /// Wraps around; stays at 0 when there are no frames.
    void setFrame(double frame);

    int totalFrames() const { return _totalFrames; }
    int currentFrame() const { return _currentFrame; }

private:
    int _totalFrames = 0;
    int _currentFrame = 0;
};

} // namespace brumvale
