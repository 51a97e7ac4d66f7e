/*
 * Checks the ground that the rest of the game stands on: singletons, pools of reusable components,
 * work passed to the main thread, the messages for window size and store link, and the log file.
 * The singletons belong to the current scene, which the fixture provides, except in the first
 * test, which makes its own scenes to show that nothing carries over between them.
 */
#include "engine/platform/system.h"
#include "engine/render/screen.h"
#include "foundation/core/cache.h"
#include "foundation/core/cached_component.h"
#include "foundation/core/game.h"
#include "foundation/core/log_writer.h"
#include "foundation/core/main_thread_dispatcher.h"
#include "foundation/time/time_manager.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <thread>

namespace brumvale {
namespace {

struct Manager : Singleton<Manager> {};

struct Element : CachedComponent<Element>, IReturnToCacheHandler {
    void OnReturnToCache() override { ++returns; }
    int returns = 0;
};

// Passed both when taking and when returning, so the function also tells the pools which elements
// belong together.
Element& BuildElement() {
    return engine::Node::Create("Element").Add<Element>();
}

using CoreTest = EngineTest;

TEST(SingletonTest, EachSceneHasItsOwnAndADestroyedOneIsNotMadeAgain) {
    LogGuard log;
    EXPECT_FALSE(Game::Facade::GetTimeManager());
    // The second round shows that the mark left by a destroyed singleton ends with its scene.
    for (int round = 0; round < 2; ++round) {
        engine::Scene scene;
        Manager& manager = Manager::Instance();
        EXPECT_EQ(&manager, &Manager::Instance());
        EXPECT_EQ(manager.node().name(), "(singleton) Manager");
        manager.node().DestroyNow();
        // Adding another by hand does not lift that mark: TryInstance still gives null, with one
        // warning.
        engine::Node::Create("Another").Add<Manager>();
        EXPECT_EQ(Manager::TryInstance(), nullptr);
        EXPECT_EQ(log.TakeWarnings("already destroyed"), 1);
    }
}

TEST_F(CoreTest, ASingletonThatIsInTheSceneIsUsedAndASecondIsReported) {
    Manager& placed = engine::Node::Create("Placed").Add<Manager>();
    engine::Node::Create("Second").Add<Manager>();
    // A component already in the scene is taken instead of a new node being made; of two, it is
    // the one added first.
    EXPECT_EQ(&Manager::Instance(), &placed);
    EXPECT_EQ(log.TakeErrors("more than 1 singleton"), 1);
}

TEST_F(CoreTest, APoolHandsOutTheLastReturnedAndNeverOneElementTwice) {
    CacheMulti pools(&CreateCacheContainer(engine::Node::Create("Window")));
    Element& first = pools.GetFromCache(BuildElement);
    Element& second = pools.GetFromCache(BuildElement);
    Element& destroyed = pools.GetFromCache(BuildElement);
    EXPECT_EQ(Element::GetCached(first.node().id()), &first);

    pools.ReturnToCacheAll(BuildElement);
    // Already returned by the line above. The second return must be ignored, or the pool could
    // hand the element out twice; its count stays at 1.
    pools.ReturnToCache(BuildElement, second);
    // No frame passes before the next element is taken, so the pool itself has to pass over this
    // one, although it was not taken out.
    destroyed.node().Destroy();
    EXPECT_EQ(second.returns, 1);
    EXPECT_FALSE(first.node().activeInHierarchy());
    // The lookup by node id finds an element only while it is handed out.
    EXPECT_EQ(Element::GetCached(first.node().id()), nullptr);

    EXPECT_EQ(&pools.GetFromCache(BuildElement), &second);
    EXPECT_EQ(&pools.GetFromCache(BuildElement), &first);
    // The pool is empty by now, so this one is newly built and has never been returned.
    EXPECT_EQ(pools.GetFromCache(BuildElement).returns, 0);
}

TEST_F(CoreTest, WorkFromAnotherThreadRunsInOrderInTheNextFrame) {
    Game::PreInstantiate();
    std::string order;
    MainThreadDispatcher::Enqueue([&] { order += "dropped"; });
    MainThreadDispatcher::Instance().Clear();
    std::thread([&] {
        // Queued from within the running work, "c" goes behind "a" and "b" but still runs in the
        // same frame.
        MainThreadDispatcher::Enqueue([&] { MainThreadDispatcher::Enqueue([&] { order += "c"; }); });
        MainThreadDispatcher::Enqueue([&] { order += "a"; });
        // The exception is logged and must not keep "b" from running.
        MainThreadDispatcher::Enqueue([] { throw std::runtime_error("broken"); });
        MainThreadDispatcher::Enqueue([&] { order += "b"; });
    }).join();
    EXPECT_EQ(order, "");
    Step();
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(log.TakeErrors("broken"), 1);
}

TEST_F(CoreTest, AResizeMessageResizesTheScreenUnlessItIsFull) {
    float aspect = 0;
    Game& game = Game::Instance();
    game.AspectChanged.Add([&](float value) { aspect = value; });
    game.OnWindowResize("800x600");
    EXPECT_EQ(aspect, 800.0f / 600.0f);
    // Without an "x" and a height the message cannot be read, and that is thrown to the caller.
    EXPECT_ANY_THROW(game.OnWindowResize("800"));
    engine::Screen::Get().SetFullscreen(true);
    game.OnWindowResize("100x100");
    EXPECT_EQ(engine::Screen::Get().width(), 800);
}

TEST_F(CoreTest, TheStoreLinkReachesTheDevice) {
    std::string opened;
    engine::Scene::Get<engine::Device>().SetUrlOpener([&](const std::string& url) {
        opened = url;
        return std::future<bool>();
    });
    Game::Facade::slots().storePackageId = "a.b";
    Game::Facade::OpenMarketForUpdate();
    EXPECT_EQ(opened, "market://details?id=a.b");
}

TEST_F(CoreTest, TheLogFileBeginsAnewForItsOwnerAloneAndAFailureToWriteIsNotThrown) {
    const engine::TemporaryFolder home;
    const auto folder = home.path() / "logs";
    // Moves the clock to 12.5, the time expected in the log line.
    scene.Step(12.5f);
    for (const char* message : {"old", "hello"}) {
        // Lives for one turn of the loop, so the second writer opens the same file again and "old"
        // must be gone. The file begins with the UTF-8 byte order mark.
        const LogWriter writer(folder, "zelkorn", "a.log");
        engine::LogWarning("{}", message);
    }
    EXPECT_EQ(engine::ReadFile(folder / "a.log"), "\xEF\xBB\xBFWarning: 12.5: hello\n\n\n\n");
    // Even where the umask would let others read what the game writes.
    const mode_t before = umask(S_IWGRP | S_IWOTH);
    {
        const LogWriter writer(folder, "zelkorn", "a.log");
        engine::LogWarning("private");
    }
    // The umask belongs to the whole process, so it is put back before the checks.
    umask(before);
    EXPECT_EQ(std::filesystem::status(folder / "a.log").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A folder cannot be made below a regular file, and the constructor must put up with that.
    const LogWriter belowAFile(folder / "a.log" / "x", "zelkorn", "a.log");
    const LogWriter writer(folder, "zelkorn", "a.log");
    // The folder goes while the second writer is in use; logging after that must not throw.
    std::filesystem::remove_all(folder);
    EXPECT_NO_THROW(engine::LogInfo("lost"));
    // In the app's private storage the folder after "/data/data" is replaced; on shared storage
    // the path is cut after the user's number "0".
    EXPECT_EQ(LogWriter::LogFolder("/data/data/game/files", "zelkorn"), "/data/data/zelkorn/log");
    EXPECT_EQ(LogWriter::LogFolder("/storage/emulated/0/x", "zelkorn"), "/storage/emulated/0/zelkorn/log");
}

} // namespace
} // namespace brumvale
