#pragma once

#include "content/records/price_vo.h"
#include "content/rules/fortune_wheel_config.h"
#include "engine/widgets/fwd.h"
#include "foundation/geometry/point.h"
#include "foundation/util/json_fwd.h"
#include "ui/window/window_with_close_button.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace brumvale {

class ButtonWithText;
class FortuneWheelPrizeElement;
class FortuneWheelRefreshParticles;
class PriceElement;
class VantrelNetworkPacket;

/// The fortune wheel: sixteen prizes at random places on a wheel that the player spins, free for the first
/// spin of the day and for more cash after. The server draws the prize; the wheel brakes so that it stops
/// under the pointer, and a new roll is laid out. A prize is given once, also when the window closes before
/// the wheel has stopped or before the server has answered.
class FortuneWheelWindow : public WindowWithCloseButton {
public:
    enum class AnimationState { Idle, Running, BrakeDown, CalmDown, PrizeGiveAway };

    static constexpr float WheelPrizesRadius = 110.0f;
    /// Radians a frame.
    static constexpr float WheelInitialRotationSpeed = 0.31415927f;
    static constexpr int BreakdownFrames = 96;
    static constexpr int CalmdownFrames = 25;
    static constexpr int GiveawayFrames = 180;

    void Build() override;
    void Initialize();
    void OnPlayClick();

    void afterWindowShown() override { RefreshWheel(); }
    /// A spin that has not been given its prize yet gets it now, or as soon as the server answers.
    void beforeWindowHidden() override;
    void onFaderClick() override { OnCloseClick(); }
    void OnFrame() override;

    AnimationState State() const { return _currentWheelState; }
    /// The sector in which prize `index` of the roll stands.
    int SectorOfPrize(int index) const;

private:
    /// One spin that has been paid for: its roll's prizes, and the prize once the server has drawn it.
    struct Spin {
        std::vector<PriceVO> prizes;
        std::optional<int> prizeIndex;
        /// The cash taken for it, given back if the server refuses it.
        int price = 0;
        bool given = false;
    };

    void RefreshWheel();
    void HandlerFortuneWheelPacketRecieved(const std::shared_ptr<Spin>& spin, const Json& response);
    static void RefundSpin(const Spin& spin);
    void ShowPlayButton(bool shown);
    void BeginBrakeWheel();
    void BeginPrizeGiveAway();
    void TakePrize();
    static void GivePrize(Spin& spin, Point from);
    engine::Task RevealStars();
    engine::Vec2 SectorPosition(int sector) const;
    float WheelAngle() const;
    void SetWheelAngle(float angle);

    engine::Handle<engine::Node> _wheelTransform;
    engine::Handle<ButtonWithText> _buttonPlay;
    engine::Handle<PriceElement> _priceElement;
    /// The price's plate.
    engine::Handle<engine::Node> _price;
    engine::Handle<engine::Label> _txtPlay;
    engine::Handle<FortuneWheelRefreshParticles> _starsParticleSystem;

    FortuneWheelConfig _config;
    std::vector<PriceVO> _prizesInCurrentRoll;
    int _priceForCurrentRoll = 0;
    int _frameCounter = 0;
    float _wheelCurrentSpeed = 0;
    std::vector<engine::Handle<FortuneWheelPrizeElement>> _cache;
    std::map<int, engine::Handle<FortuneWheelPrizeElement>> _elements;
    std::vector<engine::Handle<FortuneWheelPrizeElement>> _randoms;
    bool _spinEnabled = false;
    int _takenPrizeIndex = 0;
    float _wheelAngle = 0;
    float _radsInSector = 0;
    float _calmdownAmplitude = 0;
    float _desiredAngle = 0;
    AnimationState _currentWheelState = AnimationState::Idle;
    std::shared_ptr<Spin> _spin;
};

} // namespace brumvale
