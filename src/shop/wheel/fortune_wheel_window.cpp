/*
 * Lays out a roll's prizes in random sectors, turns the wheel while the server chooses, and hands
 * the prize over. OnPlayClick charges the player at once, sends the request and sets the wheel
 * running. The answer either gives the cost back or names a prize, and OnFrame then takes the
 * wheel through braking, settling and showing that prize, until TakePrize gives it and
 * RefreshWheel lays out the next roll. A shared Spin holds what was offered and paid, so that an
 * answer can still be settled after the window has closed.
 */
#include "shop/wheel/fortune_wheel_window.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/widgets/group.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "field/extensions/building_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/effects/effect_factory_item.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/json.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "server/protocol/vantrel_network.h"
#include "shop/wheel/fortune_wheel_lights.h"
#include "shop/wheel/fortune_wheel_prize_element.h"
#include "shop/wheel/fortune_wheel_refresh_particles.h"
#include "ui/facade/templates_list.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/price_sprite.h"
#include "ui/window/windows_manager.h"
#include "windows/common/celebration.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <numbers>

namespace brumvale {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kWheelSize = 340.0f;
constexpr float kHubSize = 64.0f;
constexpr float kPriceIconSize = 34.0f;
constexpr float kSecondsBetweenStars = 0.08f;

/// The wheel buildings show whether a free spin is left today.
void RefreshWheelBuildings(GameController& game) {
    for (const GameFieldObjectPtr& object : game.field().getAllObjects()) {
        if (object->buildingData() && object->buildingData()->buildingType() == BuildingType::FORTUNE_WHEEL) {
            object->buildingData()->updateStateIcon();
        }
    }
}

} // namespace

void UserInterface::OpenFortuneWheelWindow() {
    auto& window = SingleWindow<FortuneWheelWindow>();
    window.Initialize();
    Windows().OpenMain(window);
}

void FortuneWheelWindow::Build() {
    using namespace kit;
    const Element wheel =
        Layers(Picture("shop/wheel")).Named("Wheel").Size(kWheelSize, kWheelSize).Pin(anchor::kCenter);
    const Element lights = Element::Create("Lights").Size(0).Pin(anchor::kCenter);
    TemplatesList::Instantiate<FortuneWheelLights>(lights.node());
    const Element stars = Element::Create("Stars").Size(0).Pin(anchor::kCenter);
    _starsParticleSystem = &TemplatesList::Instantiate<FortuneWheelRefreshParticles>(stars.node());
    const Element face =
        Layers(wheel.Into(_wheelTransform), Icon("shop/wheel_hub", kHubSize).Pin(anchor::kCenter), lights,
               stars, Picture("shop/wheel_pointer").Named("Pointer").Pin(anchor::kTop, {0, 22}))
            .Size(kWheelSize + 40, kWheelSize + 40);
    Mount(Dialog(
        {}, Column(face, Row(Pill(PriceTag(kPriceIconSize).Into(_priceElement)).Named("Price").Into(_price),
                             Button({}, Tone::Gold, {this, &FortuneWheelWindow::OnPlayClick})
                                 .Named("PlayButton")
                                 .MinSize(240)
                                 .Into(_buttonPlay)
                                 .Into(_txtPlay)))));
    // The elements are made once and used again for each roll. As children of the wheel they turn
    // with it.
    for (int i = 0; i < FortuneWheelConfig::kPrizes; ++i) {
        auto& element = TemplatesList::Instantiate<FortuneWheelPrizeElement>(*_wheelTransform);
        kit::Element(element.node()).Pin(anchor::kCenter);
        _cache.emplace_back(&element);
    }
}

void FortuneWheelWindow::Initialize() {
    SetTitle(VantrelTexts::TXT_FORTUNE_WHEEL_TITLE);
    _buttonPlay->SetTitle(VantrelTexts::TXT_BTN_PLAY);
}

void FortuneWheelWindow::RefreshWheel() {
    _spinEnabled = true;
    ShowPlayButton(true);
    _currentWheelState = AnimationState::Idle;

    // The number of spins already made today picks both the prizes and the price, so this must be
    // read after OnPlayClick or RefundSpin has changed the count.
    const int stroke = static_cast<int>(GameController::Current().playerSelf().fortuneWheelToday);
    _prizesInCurrentRoll = _config.GetStrokePrizes(stroke);
    _priceForCurrentRoll = _config.GetStrokePrice(stroke);
    _price->SetActive(_priceForCurrentRoll > 0);
    _priceElement->Initialize(
        {VantrelGlobals::RESOURCE_MONEY, static_cast<std::uint32_t>(_priceForCurrentRoll)});

    _elements.clear();
    const auto n = static_cast<int>(_prizesInCurrentRoll.size());
    _radsInSector = kTwoPi / static_cast<float>(n);
    _calmdownAmplitude = kTwoPi / static_cast<float>(n) / 10;
    // Two views of the same elements: _randoms goes from sector to element, for drawing lots and
    // for the stars, and _elements from prize index to element, for finding the prize that the
    // server names.
    _randoms.assign(n, nullptr);
    for (int k = 0; k < n; ++k) {
        int sector = 0;
        // Draws again until the sector is free. This ends, because before prize k is placed only k
        // of the n sectors are taken.
        do {
            sector = engine::RandomRange(0, n);
        } while (_randoms[sector]);
        // A roll may have no more prizes than the cache has elements, which is
        // FortuneWheelConfig::kPrizes.
        FortuneWheelPrizeElement& element = *_cache[k];
        _randoms[sector] = &element;
        _elements[k] = &element;
        const PriceVO& prize = _prizesInCurrentRoll[k];
        element.Initialize(Library::instance().getItemById(prize.item), static_cast<int>(prize.cnt), sector);
        engine::Widget::Of(element.node()).SetOffset(SectorPosition(sector));
        // Turns each prize so that its top points to the rim: with 8 prizes, sector 2 is turned by
        // -90 degrees.
        element.node().SetLocalRotation(-static_cast<float>(sector) * 360.0f / static_cast<float>(n));
        element.StartAnimation("Mix");
    }
    SetWheelAngle(0);
}

engine::Vec2 FortuneWheelWindow::SectorPosition(int sector) const {
    // Sector 0 is at the top and the numbers run clockwise: with 8 prizes, sector 2 lies at 90
    // degrees, straight to the right of the centre.
    const float angle = static_cast<float>(sector) * _radsInSector;
    return {std::sin(angle) * WheelPrizesRadius, std::cos(angle) * WheelPrizesRadius};
}

int FortuneWheelWindow::SectorOfPrize(int index) const {
    const auto found = _elements.find(index);
    return found != _elements.end() && found->second ? found->second->Angle : -1;
}

void FortuneWheelWindow::OnPlayClick() {
    if (!_spinEnabled) {
        return;
    }
    GameController& game = GameController::Current();
    // Tested before anything is changed, so a player who is short of money keeps the same roll and
    // can press again.
    if (game.getResourceValue(VantrelGlobals::RESOURCE_MONEY) < _priceForCurrentRoll) {
        // The button keeps its label and price, so that it still reads as the way to spin after the bank.
        VantrelGUI::instance().openBankWindow(/*child=*/true, VantrelGlobals::RESOURCE_MONEY);
        return;
    }
    AudioManager::PlayFortuneWheelSpin();
    _spinEnabled = false;
    _price->SetActive(false);
    ShowPlayButton(false);
    SetWheelAngle(0);
    _currentWheelState = AnimationState::Running;
    _wheelCurrentSpeed = WheelInitialRotationSpeed;

    // The spin is counted and charged before the answer comes, and RefundSpin takes back both if
    // the server refuses. The count goes up before the buildings refresh their icons.
    ++game.playerSelf().fortuneWheelToday;
    RefreshWheelBuildings(game);
    if (_priceForCurrentRoll > 0) {
        game.modifyResourceValue(VantrelGlobals::RESOURCE_MONEY, -_priceForCurrentRoll);
    }
    // A copy of the roll, since RefreshWheel may replace the prizes and the price before the
    // answer arrives. The handler holds its own share, so the Spin outlives the reset of _spin
    // when the window closes.
    _spin = std::make_shared<Spin>(Spin{.prizes = _prizesInCurrentRoll, .price = _priceForCurrentRoll});
    const std::shared_ptr<Spin> spin = _spin;
    VantrelNetwork::instance().sendPacket(
        VantrelNetworkPacket(Packet::METHOD_FORTUNE_WHEEL, {Optime()}),
        {this, [this, spin](const VantrelNetworkPacket&, const Json& response) {
             HandlerFortuneWheelPacketRecieved(spin, response);
         }});
}

void FortuneWheelWindow::HandlerFortuneWheelPacketRecieved(const std::shared_ptr<Spin>& spin,
                                                           const Json& response) {
    engine::LogInfo("Fortune Wheel Packet Recieved");
    // Compared by pointer: an answer to an earlier spin must settle that spin without touching the
    // wheel, which may already show another one.
    const bool current = spin == _spin;
    if (response.contains("error")) {
        // The server has neither charged nor counted the spin, and the connection window says why.
        RefundSpin(*spin);
        if (current) {
            _spin.reset();
            RefreshWheel();
        }
        return;
    }
    const Json* index = nullptr;
    if (const auto data = response.find("data"); data != response.end() && data->is_object()) {
        if (const auto found = data->find("prize_index"); found != data->end()) {
            index = &*found;
        }
    }
    const auto prizes = static_cast<int>(spin->prizes.size());
    // The index must be a whole number within this spin's own prizes: with 8 of them, 0 to 7. The
    // order matters, as get is reached only once the value is known to be an integer.
    if (!index || !index->is_number_integer() || index->get<int>() < 0 || index->get<int>() >= prizes) {
        // Without a prize the wheel would turn for ever: the spin ends with nothing won.
        engine::LogWarning("The fortune wheel's answer names no prize: {}", response.dump());
        if (current) {
            _spin.reset();
            RefreshWheel();
        }
        return;
    }
    spin->prizeIndex = index->get<int>();
    if (current && _currentWheelState == AnimationState::Running) {
        _takenPrizeIndex = *spin->prizeIndex;
        BeginBrakeWheel();
    } else {
        // The window was closed, or opened again, before the answer came.
        const engine::Vec2 center = engine::Screen::Get().bounds().center();
        GivePrize(*spin, Point(center.x, center.y));
    }
}

void FortuneWheelWindow::RefundSpin(const Spin& spin) {
    engine::LogInfo("Fortune wheel spin refused, {} cash given back", spin.price);
    GameController& game = GameController::Current();
    if (spin.price > 0) {
        game.modifyResourceValue(VantrelGlobals::RESOURCE_MONEY, spin.price);
    }
    std::uint32_t& spinsToday = game.playerSelf().fortuneWheelToday;
    // The count is unsigned, so taking 1 from 0 would wrap to 4294967295; 0 stays 0.
    spinsToday = spinsToday > 0 ? spinsToday - 1 : 0;
    RefreshWheelBuildings(game);
}

void FortuneWheelWindow::ShowPlayButton(bool shown) {
    // While the wheel turns the button gives way, keeping its room so that the window stays still.
    _buttonPlay->SetInteractable(shown);
    _txtPlay->node().SetActive(shown);
    _buttonPlay->node().GetOrAdd<engine::Group>().SetAlpha(shown ? 1.0f : 0.0f);
}

void FortuneWheelWindow::beforeWindowHidden() {
    // Closing the window while the wheel brakes or settles gives the prize at once. The prize must
    // be given before _spin is reset, and _elements still matches it, because the next roll is
    // laid out only after a spin has ended.
    if (_spin && _spin->prizeIndex) {
        GivePrize(*_spin, LaunchPointOf(_elements[*_spin->prizeIndex]->node()));
    }
    // A spin still waiting for its answer is given its prize by the answer.
    _spin.reset();
    _currentWheelState = AnimationState::Idle;
    StopTasks();
}

void FortuneWheelWindow::GivePrize(Spin& spin, Point from) {
    // Sets the mark and reads its old value in one step, so that a second call for the same spin
    // gives nothing. The caller must have set prizeIndex, which is read below without a test.
    if (std::exchange(spin.given, true)) {
        return;
    }
    const PriceVO& prize = spin.prizes[*spin.prizeIndex];
    AudioManager::PlaySpeedUp();
    GameController::Current().onTakeFortuneWheelPrize(prize, from);
}

void FortuneWheelWindow::BeginBrakeWheel() {
    _currentWheelState = AnimationState::BrakeDown;
    // The angle falls while the wheel runs, so the target lies below it: three whole turns, and
    // then the sector's own angle to bring the prize to the pointer at the top. With 8 prizes,
    // sector 2 and an angle of -2, turns is 0 and the target is -18.85 - 1.57 = -20.42, so the
    // wheel still makes nearly three turns.
    const float turns = std::ceil(_wheelAngle / kTwoPi);
    _desiredAngle =
        (turns - 3) * kTwoPi - _radsInSector * static_cast<float>(_elements[_takenPrizeIndex]->Angle);
}

void FortuneWheelWindow::OnFrame() {
    // Steps and counters go by frames, not by seconds. A running wheel leaves its state only
    // through the server's answer or the closing of the window; the later states follow one
    // another by themselves.
    switch (_currentWheelState) {
    case AnimationState::Idle:
        break;
    case AnimationState::Running:
        SetWheelAngle(_wheelAngle - _wheelCurrentSpeed);
        // Keeps the angle within one turn, with its sign, so that a long wait costs no precision:
        // -6.5 becomes about -0.22, which looks the same on the screen.
        if (std::abs(_wheelAngle) > kTwoPi) {
            SetWheelAngle(std::fmod(_wheelAngle, kTwoPi));
        }
        break;
    case AnimationState::BrakeDown: {
        const float diff = _wheelAngle - _desiredAngle;
        // Each frame covers the same fraction of what is left, so the wheel slows down but would
        // not arrive exactly. A tenth of a sector is close enough to go on: 4.5 degrees with 8
        // prizes.
        if (std::abs(diff) >= _radsInSector / 10) {
            SetWheelAngle(_wheelAngle + diff / -static_cast<float>(BreakdownFrames));
        } else {
            AudioManager::PlaySpeedUp();
            _frameCounter = CalmdownFrames;
            _currentWheelState = AnimationState::CalmDown;
        }
        break;
    }
    case AnimationState::CalmDown:
        // Rocks the wheel about its target, with a swing that shrinks in step with the counter.
        // With 8 prizes it starts at no more than 1.5 degrees, a third of a tenth of the sector,
        // and the sine goes round once in about 6 frames.
        SetWheelAngle(_desiredAngle +
                      std::sin(static_cast<float>(_frameCounter)) *
                          (_calmdownAmplitude / CalmdownFrames * static_cast<float>(_frameCounter)) / 3);
        if (--_frameCounter <= 0) {
            BeginPrizeGiveAway();
        }
        break;
    case AnimationState::PrizeGiveAway:
        if (--_frameCounter <= 0) {
            TakePrize();
        }
        break;
    }
}

void FortuneWheelWindow::BeginPrizeGiveAway() {
    _elements[_takenPrizeIndex]->StartAnimation("TakePrize");
    _frameCounter = GiveawayFrames;
    _currentWheelState = AnimationState::PrizeGiveAway;
    // Puts the wheel exactly on its target, as the last swing can leave it slightly off.
    SetWheelAngle(_desiredAngle);
}

void FortuneWheelWindow::TakePrize() {
    // The game logs the prize as it gives it.
    GivePrize(*_spin, LaunchPointOf(_elements[_takenPrizeIndex]->node()));
    // The launch point has to be taken before RefreshWheel moves the elements to new sectors, and
    // _spin is dropped once its prize is given, so that closing the window later finds nothing to
    // give.
    _spin.reset();
    StartTask(RevealStars());
    RefreshWheel();
}

engine::Task FortuneWheelWindow::RevealStars() {
    _starsParticleSystem->Play();
    for (int sector = static_cast<int>(_randoms.size()) - 1; sector >= 0; --sector) {
        // RefreshWheel has run by the time this first wait is over, so the stars and "Show" fall
        // on the new roll. The sectors go from the last down to 0, and 8 of them take 0.64
        // seconds.
        co_await engine::Seconds(kSecondsBetweenStars);
        engine::Node& stars = EffectFactory::Instance().FortuneWheelStarsEffect().node();
        stars.SetParent(_wheelTransform.get());
        // SectorPosition knows nothing of the wheel's turning, so these places fit the prizes
        // while the wheel stands at angle 0, where RefreshWheel leaves it.
        engine::Widget::Of(stars).SetScreenPosition(
            engine::Widget::Of(*_wheelTransform).ScreenRect().center() + SectorPosition(sector));
        if (_randoms[sector]) {
            _randoms[sector]->StartAnimation("Show");
        }
    }
}

float FortuneWheelWindow::WheelAngle() const {
    // Only angles of a full turn or more are reduced. Negative ones, such as those of braking,
    // pass unchanged, which is harmless for a rotation.
    return _wheelAngle >= kTwoPi ? std::fmod(_wheelAngle, kTwoPi) : _wheelAngle;
}

void FortuneWheelWindow::SetWheelAngle(float angle) {
    _wheelAngle = angle;
    // Clockwise on the screen for a growing angle.
    _wheelTransform->SetLocalRotation(-glm::degrees(WheelAngle()));
}

} // namespace brumvale
