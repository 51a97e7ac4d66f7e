#pragma once

#include "foundation/display/display_object_container.h"

namespace brumvale {

class ParticleCloud;

/// A cloud that fades in over the field, drifts in a straight line, fades out, and starts again elsewhere.
/// Its coordinates are the world's: y grows upward.
class Cloud : public FSprite {
public:
    Cloud();

    bool isEnabled() const { return _isEnabled; }
    void setIsEnabled(bool enabled);
    void Translate(float dx, float dy);

    void setY(double y) override { FSprite::setY(-y); }

    void handlerEnterFrame();

private:
    enum Mode { MODE_SHOW, MODE_FLY, MODE_HIDE };

    void restart();
    /// Moves the picture to the cloud's place, `now` or once it is StepInPixels behind it either way.
    void Show(bool now);
    /// One of the picture's own pixels on the screen, in whole pixels of the screen: from one to four.
    float StepInPixels() const;

    std::shared_ptr<ParticleCloud> _cloud;
    /// Where the cloud is, which the picture follows in steps of its own pixels on the screen: a cloud that
    /// drifts by less than that a frame is then painted again only in the frames in which its picture moves.
    engine::Vec2 _position{0.0f};
    /// Where the picture is.
    engine::Vec2 _shown{0.0f};
    /// Units a frame.
    engine::Vec2 _speed{0.0f};
    int _framesFlown = 0;
    Mode _mode = MODE_SHOW;
    bool _isEnabled = false;
};

} // namespace brumvale
