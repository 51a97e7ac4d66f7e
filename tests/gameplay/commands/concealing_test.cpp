#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/daylight/object_concealer.h"
#include "foundation/util/string_utils.h"
#include "server/launch/roadside.h"
#include "support/pointer_game_test.h"

#include <functional>
#include <random>

namespace brumvale {
namespace {

/// The field is concealed while an object is in hand. Only what can be seen is concealed at once; these
/// check that nothing is ever drawn unconcealed meanwhile, and that the end is that of concealing all.
class Concealing : public PointerGameTest {
protected:
    static constexpr int kSettleFrames = 100;
    static constexpr int kConcealedAFrame = 4;

    Concealing() {
        // Near, so that much of the farm is out of sight, and a few a frame, so that the starting farm keeps
        // some waiting for a while.
        engine::Camera::Main().SetSize(180.0f);
        LookAt({4, 4});
        concealer().SetConcealedAFrame(kConcealedAFrame);
    }
    ~Concealing() override { concealer().SetConcealedAFrame(ObjectConcealer::kConcealedAFrame); }

    static ObjectConcealer& concealer() { return *Game::Facade::GetObjectConcealer(); }
    static bool IsDirt(const GameFieldObjectPtr& object) {
        return object->libraryItem()->id == GameConstants::DIRT;
    }
    static bool Hidden(const GameFieldObjectPtr& object) {
        return object->Material() == concealer().HiddenMaterial();
    }

    static std::string NameOf(const GameFieldObjectPtr& object) {
        return fmt::format("{} at {} {}", object->libraryItem()->id, object->isoX(), object->isoY());
    }
    static std::vector<std::string> Names(const GameFieldObjects& objects) {
        std::vector<std::string> names;
        std::ranges::transform(objects, std::back_inserter(names), NameOf);
        return names;
    }

    /// Those of the objects, other than dirt and the object in hand, that have a picture in the camera's
    /// view without the hidden material.
    static std::vector<std::string> SeenUnconcealed(const GameFieldObjects& objects) {
        const engine::Rect view = engine::Camera::Main().View();
        std::vector<std::string> seen;
        for (const GameFieldObjectPtr& object : objects) {
            if (IsDirt(object) || Hidden(object) || object == game().objectInHand()) {
                continue;
            }
            const auto drawables = object->node().GetAllBelow<engine::Drawable>(engine::Search::ActiveOnly);
            if (std::ranges::any_of(drawables, [&](const engine::Drawable* drawable) {
                    const engine::Rect bounds = drawable->WorldBounds();
                    return drawable->running() && !bounds.empty() && bounds.Overlaps(view);
                })) {
                seen.push_back(NameOf(object));
            }
        }
        return seen;
    }

    static GameFieldObjects Field() { return game().field().getAllObjects(); }

    void PanTo(Cell cell) {
        Game::Facade::GetCameraController()->StopMovement();
        Game::Facade::GetCameraController()->LookAt(IsoMath::ToWorld(cell));
    }

    /// Steps a frame, and checks what would be drawn after it: while an object is in hand, the field is
    /// concealed; `concealing` says so for the objects given.
    void StepAndLook(const GameFieldObjects& objects, const std::string& after, bool concealing = false) {
        Step();
        const GameFieldObjectPtr& held = game().objectInHand();
        if (held || concealing) {
            EXPECT_THAT(SeenUnconcealed(objects), testing::IsEmpty()) << after;
        }
        if (held) {
            EXPECT_FALSE(Hidden(held)) << after;
        }
    }

    void Settle() {
        for (int frame = 0; frame < kSettleFrames && concealer().waiting(); ++frame) {
            Step();
        }
        ASSERT_FALSE(concealer().waiting());
    }
};

TEST_F(Concealing, ObjectsOutOfSightWaitTheirTurnAndKeepTheirPlaceInTheOrder) {
    const GameFieldObjects all = Field();
    GameFieldObjects first;
    for (std::size_t i = 0; i < all.size(); i += 2) {
        first.push_back(all[i]);
    }
    const GameFieldObjects second(all.rbegin(), all.rend());
    // Concealing all at once lists the first call's objects in its order, then those of the second that
    // were not concealed already.
    GameFieldObjects expected;
    std::ranges::copy_if(first, std::back_inserter(expected),
                         [](const auto& object) { return !IsDirt(object); });
    std::ranges::copy_if(second, std::back_inserter(expected), [&](const GameFieldObjectPtr& object) {
        return !IsDirt(object) && std::ranges::find(first, object) == first.end();
    });

    concealer().ConcealObjects(first);
    ASSERT_TRUE(concealer().waiting());
    EXPECT_THAT(SeenUnconcealed(first), testing::IsEmpty());
    // The next call comes while some wait, and finds the camera elsewhere.
    Step();
    PanTo({14, 20});
    concealer().ConcealObjects(second);
    EXPECT_THAT(SeenUnconcealed(all), testing::IsEmpty());
    ASSERT_TRUE(concealer().waiting());

    // One that is revealed while it waits leaves the list and is never concealed; so does one that was
    // concealed at once, and those that wait after either keep their order.
    const auto waiting = std::ranges::find_if(expected, [](const auto& object) { return !Hidden(object); });
    ASSERT_NE(waiting, expected.end());
    const GameFieldObjectPtr revealed = *waiting;
    concealer().RevealObject(revealed);
    expected.erase(waiting);
    const auto concealed = std::ranges::find_if(expected, Hidden);
    ASSERT_NE(concealed, expected.end());
    const GameFieldObjectPtr revealedConcealed = *concealed;
    concealer().RevealObject(revealedConcealed);
    expected.erase(concealed);
    // One that waits and is concealed on its own gets the hidden material at once, and keeps its place.
    const auto alone = std::ranges::find_if(expected, [](const auto& object) { return !Hidden(object); });
    ASSERT_NE(alone, expected.end());
    concealer().ConcealObject(*alone);
    EXPECT_TRUE(Hidden(*alone));
    EXPECT_THAT(concealer().ConcealedObjects(), testing::Contains(*alone));

    for (int frame = 0; frame < kSettleFrames && concealer().waiting(); ++frame) {
        StepAndLook(all, "settling", true);
    }
    ASSERT_FALSE(concealer().waiting());
    EXPECT_EQ(Names(concealer().ConcealedObjects()), Names(expected));
    EXPECT_EQ(std::ranges::count_if(all, Hidden), std::ssize(expected));
    EXPECT_FALSE(Hidden(revealed));
    EXPECT_FALSE(Hidden(revealedConcealed));

    concealer().RevealAll();
    EXPECT_EQ(std::ranges::count_if(all, Hidden), 0);
    EXPECT_THAT(concealer().ConcealedObjects(), testing::IsEmpty());
}

TEST_F(Concealing, WhatComesIntoViewInTheFrameThatTakesAnObjectInHandIsConcealedByTheEndOfIt) {
    const GameFieldObjectPtr mill = Find("wheat_mill_l1");
    const Cell home = mill->cell();
    CameraController& camera = *Game::Facade::GetCameraController();
    const Vec2 edge(engine::Screen::Get().size().x - 10.0f, engine::Screen::Get().size().y / 2);
    constexpr float kNear = 180.0f;
    constexpr float kWide = 540.0f;
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"a jump",
         [&] {
             PanTo({14, 20});
         }},
        {"a zoom out", [] { engine::Camera::Main().SetSize(kWide); }},
        {"a glide",
         [&] {
             camera.SmoothLookAt(IsoMath::ToWorld(Cell{20, 24}));
         }},
        {"the pull of the screen's edge",
         [&] {
             mouse().PressMouse(Over(home, 1.0f));
             mouse().MoveMouse(edge);
         }},
    };
    // None but what is seen, so that only looking at the view at the frame's end can conceal the rest.
    concealer().SetConcealedAFrame(0);
    constexpr int kFrames = 20;
    for (const auto& [name, move] : moves) {
        engine::Camera::Main().SetSize(kNear);
        LookAt(home);
        const Vec2 before = engine::Camera::Main().View().min;
        Lift(mill);
        ASSERT_TRUE(concealer().waiting()) << name;
        move();
        for (int frame = 0; frame < kFrames; ++frame) {
            StepAndLook(Field(), fmt::format("{}, frame {}", name, frame));
        }
        EXPECT_NE(engine::Camera::Main().View().min, before) << name;
        mouse().ReleaseMouse(edge);
        root().BuildCancelClick();
        Step();
        ASSERT_TRUE(IsIdle()) << name;
        ASSERT_EQ(mill->cell(), home) << name;
    }
}

TEST_F(Concealing, AFieldWhollyInViewIsConcealedAtOnceAndInItsOrder) {
    // Far out, so that every object is seen: many more than are given the material at a time.
    constexpr float kFar = 20000.0f;
    engine::Camera::Main().SetSize(kFar);
    Step();
    const GameFieldObjects all = Field();
    GameFieldObjects expected;
    std::ranges::copy_if(all, std::back_inserter(expected),
                         [](const auto& object) { return !IsDirt(object); });
    constexpr std::size_t kMany = 20;
    ASSERT_GT(expected.size(), kMany);

    concealer().ConcealObjects(all);
    EXPECT_FALSE(concealer().waiting());
    EXPECT_THAT(SeenUnconcealed(all), testing::IsEmpty());
    EXPECT_EQ(Names(concealer().ConcealedObjects()), Names(expected));
    EXPECT_EQ(std::ranges::count_if(all, Hidden), std::ssize(expected));
}

TEST_F(Concealing, OneReplacedWhileItWaitsIsLeftOutAndWhatTakesItsPlaceIsNot) {
    concealer().SetConcealedAFrame(0);
    concealer().ConcealObjects(Field());
    // A crop that waits is replaced, as on being harvested, and is gone for good.
    std::weak_ptr<GameFieldObject> replaced;
    const GameFieldObjectPtr successor = [&] {
        const GameFieldObjects field = Field();
        const auto waiting = std::ranges::find_if(
            field, [](const auto& object) { return object->growData() && !Hidden(object); });
        if (waiting == field.end()) {
            return GameFieldObjectPtr();
        }
        const GameFieldObjectPtr old = *waiting;
        replaced = old;
        auto next = std::make_shared<GameFieldObject>(old->libraryItem());
        next->SetPositionIso(old->isoX(), old->isoY());
        game().field().replaceObjectWith(old, next, true);
        return next;
    }();
    ASSERT_TRUE(successor);
    Step();
    ASSERT_TRUE(replaced.expired());
    ASSERT_TRUE(concealer().waiting());

    concealer().SetConcealedAFrame(kConcealedAFrame);
    for (int frame = 0; frame < kSettleFrames && concealer().waiting(); ++frame) {
        Step();
    }
    EXPECT_FALSE(concealer().waiting());
    EXPECT_FALSE(Hidden(successor));
    for (const GameFieldObjectPtr& object : Field()) {
        EXPECT_EQ(Hidden(object), !IsDirt(object) && object != successor) << NameOf(object);
    }
}

TEST_F(Concealing, OneLiftedIntoHandWhileItWaitsStaysAsItIs) {
    concealer().SetConcealedAFrame(0);
    concealer().ConcealObjects(Field());
    GameFieldObjectPtr lifted;
    game().setGameMode(Globals::MODE_BUILD);
    for (const GameFieldObjectPtr& object : Field()) {
        if (!IsDirt(object) && !Hidden(object) && game().takeObjectInHandFromField(object)) {
            lifted = object;
            break;
        }
    }
    ASSERT_TRUE(lifted);
    ASSERT_TRUE(concealer().waiting());

    // It comes into view while the rest of its turn goes by.
    PanTo(lifted->cell());
    StepAndLook(Field(), "lifted");
    concealer().SetConcealedAFrame(kConcealedAFrame);
    Settle();
    EXPECT_FALSE(Hidden(lifted));
    root().BuildCancelClick();
    Step();
    EXPECT_EQ(std::ranges::count_if(Field(), Hidden), 0);
}

TEST_F(Concealing, AnObjectIsConcealedAtOnceWhereverOneOfItsPicturesMeetsTheView) {
    // Every kind of object, the walls and signs along the main road among them, the buildings both being
    // built and open, and at night, so that their lights show too.
    RegisterRoadsideItems(Library::instance());
    constexpr int kSpacing = 12;
    constexpr int kColumns = 10;
    GameFieldObjects objects;
    for (const LibraryItemPtr& item : Library::instance().items()) {
        if (!item->fieldData || item->id == GameConstants::DIRT) {
            continue;
        }
        const bool staged = item->buildingData || item->growData;
        for (const std::string_view state : staged ? std::vector{"1", "3"} : std::vector{""}) {
            const int place = std::ssize(objects);
            const int x = place % kColumns * kSpacing;
            const int y = place / kColumns * kSpacing;
            const std::string line = state.empty() ? fmt::format("{}|{}|{}", item->id, x, y)
                                                   : fmt::format("{}|{}|{}|{}|0", item->id, x, y, state);
            const auto object = std::make_shared<GameFieldObject>(item);
            ASSERT_TRUE(game().field().parseAndAddObject(object, GameFieldObject::MAX_OBJECT_ID() + 1,
                                                         StringUtils::Split(line, '|'), true))
                << line;
            game().onFieldObjectAdded(object);
            objects.push_back(object);
        }
    }
    constexpr float kNight = 0.9f;
    Game::Facade::GetMaterialsManager()->SetDayTime(kNight);
    for (const GameFieldObjectPtr& object : objects) {
        object->UpdateLights();
    }
    Step(kFramesToLoadPictures);

    // The view is put beside each picture in turn, overlapping only its outermost strip.
    concealer().SetConcealedAFrame(0);
    engine::Node& camera = engine::Camera::Main().node();
    const engine::Rect view = engine::Camera::Main().View();
    const Vec2 half(view.width() / 2, view.height() / 2);
    constexpr float kStrip = 1.0f;
    for (const GameFieldObjectPtr& object : objects) {
        for (const engine::Drawable* drawable :
             object->node().GetAllBelow<engine::Drawable>(engine::Search::ActiveOnly)) {
            const engine::Rect bounds = drawable->WorldBounds();
            if (!drawable->running() || bounds.empty()) {
                continue;
            }
            const Vec2 middle = (bounds.min + bounds.max) / 2.0f;
            const std::pair<const char*, Vec2> besides[] = {
                {"above", {middle.x, bounds.max.y - kStrip + half.y}},
                {"below", {middle.x, bounds.min.y + kStrip - half.y}},
                {"left of", {bounds.min.x + kStrip - half.x, middle.y}},
                {"right of", {bounds.max.x - kStrip + half.x, middle.y}}};
            for (const auto& [side, centre] : besides) {
                camera.SetWorldPosition(centre);
                concealer().ConcealObjects({object});
                EXPECT_TRUE(Hidden(object))
                    << "the view " << side << " " << drawable->node().name() << " of " << NameOf(object);
                concealer().RevealAll();
            }
        }
    }
}

TEST_F(Concealing, NothingIsSeenUnconcealedThroughARandomSeriesOfTakesMovesPansAndPlacements) {
    Hold(Globals::RESOURCE_COINS, 100'000);
    constexpr const char* kBought[] = {"bench", "flowers_red", "tree_oak", "wheat"};
    // From the nearest view to the farthest that the wheel gives.
    constexpr float kZooms[] = {180.0f, 360.0f, 540.0f};
    std::minstd_rand zooming(3);
    std::mt19937 random(5);
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    const auto anyCell = [&] { return Cell{pick(30) - 4, pick(36) - 8}; };
    int waitingFrames = 0;
    for (int turn = 0; turn < 150; ++turn) {
        const bool holding = game().objectInHand() != nullptr;
        std::string action;
        switch (pick(5)) {
        case 0:
            action = "pan and zoom";
            PanTo(anyCell());
            engine::Camera::Main().SetSize(kZooms[zooming() % std::size(kZooms)]);
            break;
        case 1:
            if (holding) {
                action = "carry";
                CarryTo(anyCell());
            } else {
                action = "buy";
                Buy(kBought[pick(std::ssize(kBought))]);
            }
            break;
        case 2:
            action = holding ? "confirm" : "buy";
            holding ? root().BuildConfirmClick() : void(Buy(kBought[pick(std::ssize(kBought))]));
            break;
        case 3:
            action = holding ? "cancel" : "pan";
            holding ? root().BuildCancelClick() : PanTo(anyCell());
            break;
        default:
            if (!holding) {
                action = "lift";
                const GameFieldObjects field = Field();
                game().setGameMode(Globals::MODE_BUILD);
                if (!game().takeObjectInHandFromField(field[pick(std::ssize(field))])) {
                    game().setGameMode(Globals::MODE_USE);
                }
            }
        }
        waitingFrames += concealer().waiting();
        for (int frame = pick(3); frame >= 0; --frame) {
            StepAndLook(Field(), fmt::format("turn {}, {}", turn, action));
        }
    }
    EXPECT_GT(waitingFrames, 0);

    if (!game().objectInHand()) {
        ASSERT_TRUE(Buy("bench"));
    }
    Settle();
    for (const GameFieldObjectPtr& object : Field()) {
        if (!IsDirt(object)) {
            EXPECT_TRUE(Hidden(object)) << NameOf(object);
            EXPECT_EQ(std::ranges::count(concealer().ConcealedObjects(), object), 1);
        }
    }
    root().BuildCancelClick();
    Step();
    EXPECT_EQ(std::ranges::count_if(Field(), Hidden), 0);
}

} // namespace
} // namespace brumvale
