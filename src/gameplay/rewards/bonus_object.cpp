/*
 * Flies one reward icon from its launch point to a target and reports its arrival. Build must run
 * first, because Initialize writes to the icon that it creates. Initialize then resets the flight,
 * after which the target may be set, and OnUpdate moves the icon frame by frame until it is close
 * enough to arrive. A collection element keeps moving towards its target but cannot arrive while
 * IsWaiting is set.
 */
#include "gameplay/rewards/bonus_object.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "engine/core/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "field/geometry/iso_math.h"
#include "gameplay/collections/collection_tray.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/common_hud.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

constexpr float kIconSize = 52.0f;
constexpr float kArrivalDistance = 0.3f;
// Must stay above kArrivalDistance, or the icon would arrive before it began to fade.
constexpr float kFadeDistance = 0.9f;
constexpr engine::Color kUnknownItemTint{1.0f, 0.0f, 0.0f};

engine::ParticleSettings TailSparkles() {
    return {.sprites = {engine::Sprite::Find("ui/reward_sparkle")},
            .loop = true,
            .rate = 18.0f,
            .maxParticles = 10,
            .area = engine::Vec2(20.0f),
            .worldSpace = true,
            .life = {0.25f, 0.4f},
            .spin = {-180.0f, 180.0f},
            .size = {0.5f, 1.0f},
            .sizeOverLife = {{0.0f, 1.0f}, {1.0f, 0.2f}},
            .onInterface = true};
}

} // namespace

BonusObject::TargetTypeEnum BonusObject::DetectTargetType(std::string_view itemId) {
    using enum BonusTargetType;
    constexpr std::pair<StaticId, BonusTargetType> kCounters[] = {
        {GameConstants::RESOURCE_EXPERIENCE, Experience},
        {GameConstants::RESOURCE_MONEY, Money},
        {GameConstants::RESOURCE_COINS, Coins},
        {GameConstants::RESOURCE_OIL, Oil},
        {GameConstants::RESOURCE_REPUTATION, Reputation}};
    for (const auto& [id, type] : kCounters) {
        if (id == itemId) {
            return type;
        }
    }
    // Only ids that are no counter reach the library. An unknown id is no error here and yields
    // Any.
    const LibraryItemPtr item = Library::instance().getItemById(itemId);
    return item && item->elementOfCollection ? Collection : Any;
}

void BonusObject::Build() {
    using namespace kit;
    Element(node())
        .Size(kIconSize)
        .Add(Element::Create("Tail").With<engine::ParticleEmitter>(TailSparkles()).Into(_tail),
             ItemIcon({}, kIconSize).Into(_icon))
        .PassPointer();
}

void BonusObject::Initialize(std::string_view itemId, int value, bool flyingText, TargetTypeEnum targetType) {
    Value = value;
    ItemId = itemId;
    FlyingText = flyingText;
    // Cuts at the first space or colon, whichever comes first: "gem:1" becomes "gem". Without
    // either, find_first_of returns npos and the whole id stays.
    LibraryItemId = itemId.substr(0, itemId.find_first_of(" :"));
    libraryItem = Library::instance().getItemById(LibraryItemId);

    // Both components are positive, so each icon sets off to the same side, but at its own pace;
    // SmoothDamp then bends the path towards the target.
    _velocity = {engine::RandomRange(500, 3000), engine::RandomRange(100, 150)};
    _speed = engine::RandomRange(0.1f, 0.5f);

    TargetType = targetType == TargetTypeEnum::Auto ? DetectTargetType(itemId) : targetType;
    // Clears what the last flight left behind, so a caller must set the target and offset after
    // Initialize, not before.
    TargetObject = nullptr;
    TargetOffset = {};
    IsWaiting = TargetType == TargetTypeEnum::Collection;

    if (!libraryItem) {
        engine::LogError("Wrong libraryItem  id {}", itemId);
        _icon->SetColor(kUnknownItemTint);
    } else if (!libraryItem->url.empty()) {
        _icon->Load(libraryItem);
        _icon->SetColor({});
    }
}

engine::Vec2 BonusObject::TargetPoint() const {
    if (!TargetObject) {
        return engine::Screen::Get().bounds().center() + TargetOffset;
    }
    const engine::Vec3 position = TargetObject->worldPosition();
    // A field object's position is in the world and must be projected to the screen; other targets
    // are used as they are.
    return engine::Vec2(TargetType == TargetTypeEnum::GameFieldObject ? IsoMath::WorldToScreen(position)
                                                                      : position) +
           TargetOffset;
}

void BonusObject::OnUpdate() {
    const engine::Vec2 target = TargetPoint();
    const engine::Vec2 position = node().worldPosition();
    const float distance = engine::Length(target - position);
    if (!IsWaiting && distance < kArrivalDistance) {
        Arrive();
        return;
    }
    // SmoothDamp also updates _velocity, which must therefore persist between frames.
    node().SetWorldPosition(engine::SmoothDamp(position, target, _velocity, _speed, engine::Time().delta));
    if (!IsWaiting && distance < kFadeDistance) {
        // The distance itself serves as alpha: 0.6 away gives 0.6. Below 0.3 the icon has arrived,
        // so it never gets fainter than that.
        _icon->SetColor(_icon->Color().WithAlpha(distance));
    }
}

void BonusObject::Arrive() {
    if (TargetType == TargetTypeEnum::Collection) {
        UserInterface::Instance().GetCommonHud().GetCollectionTray().OnBonusFlyComplete(*this);
    }
    OnFlyComplete(*this);
}

} // namespace brumvale
