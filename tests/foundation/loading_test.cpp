/*
 * Runs requests, versioned addresses, asset queues and picture loaders against a local HTTP server
 * and a small package of pictures. The fixture makes that server the content host, and Run
 * advances frames until replies have been handed out and the asset queue has moved on. Callbacks
 * append to story, so a single string checks their order, number and outcome. Pictures are told
 * apart by their width, and expected log messages are taken from the log and counted.
 */
#include "engine/http/http.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite.h"
#include "foundation/icons/asset_icon_url.h"
#include "foundation/icons/avatar_loader.h"
#include "foundation/icons/sprites_list.h"
#include "foundation/loading/assets_manager.h"
#include "foundation/loading/assets_manager_new.h"
#include "foundation/loading/url.h"
#include "foundation/loading/version.h"
#include "foundation/net/web_requestor.h"
#include "support/engine_test.h"
#include "support/http_server.h"
#include "support/test_package.h"

#include <gmock/gmock.h>

#include <future>

namespace brumvale {
namespace {

class LoadingTest : public EngineTest {
protected:
    // Members are built before this body runs, so the server already has an address and
    // pictureFile a path. The picture is 30 wide, a width no package picture has.
    LoadingTest() {
        LoadingGlobals::STATIC_URL = server.Url("/vt/");
        EXPECT_TRUE(engine::Pixels(30, 10).SavePng(pictureFile));
        server.Serve("/vt/web.png", {.body = *engine::ReadFile(pictureFile)});
    }

    /// Frames as the game runs them, each with all replies in.
    void Run(int frames) {
        // Replies are awaited before the step that delivers them, and the manager updates last, so
        // it sees assets that finished in this same frame.
        for (int frame = 0; frame < frames; ++frame) {
            engine::Scene::Get<engine::Http>().WaitForReplies(5);
            Step();
            AssetsManager::instance().update();
        }
    }

    // The callback holds the fixture by pointer and the outcome by value, so a temporary string
    // may be passed but the callback must not outlive the test.
    WebRequestor::Callback Note(const std::string& outcome) {
        return [this, outcome](const engine::HttpResponse& response) { story += outcome + response.body; };
    }

    // The widths identify the results below: 8 is the default picture that replaces one that can't
    // be loaded.
    TestPackage package{{{"close", 8, 8},
                         {"content/wide", 200, 100},
                         {"content/small", 20, 20},
                         {"icons/gold_medium", 32, 32},
                         {"icons/npc_mayor_new_year_v2", 9, 9}}};
    std::string pictureFile = homeFolder.path() / "picture.png";
    TestHttpServer server;
    std::string story;
};

TEST_F(LoadingTest, ARequestCallsExactlyOneCallbackAndLeavesNoNode) {
    server.Handle("/echo", [](const auto& request) {
        return TestHttpServer::Reply{.body = request.fields.at("data")};
    });
    // A reply that never comes must not hold up every later save.
    std::vector<float> limits;
    engine::Scene::Get<engine::Http>().Sending.Add(
        [&](const engine::HttpRequest& request) { limits.push_back(request.timeoutSeconds); });
    // The value holds & and =, which would split the field if sent unescaped, and a letter outside
    // ASCII. Neither callback may run inside the call itself, so story is still empty afterwards.
    WebRequestor::Post(server.Url("/echo"), {{"data", "a&b=я"}}, Note("ok:"), Note("failed"));
    WebRequestor::Get(server.Url("/absent"), Note("ok"), Note(" failed"));
    EXPECT_EQ(story, "");
    Run(2);
    EXPECT_EQ(story, "ok:a&b=я failed");
    EXPECT_THAT(limits, testing::Each(testing::Gt(0.0f)));
    EXPECT_EQ(limits.size(), 2u);
    EXPECT_EQ(log.TakeErrors("Error loading url " + server.Url("/absent")), 1);
    EXPECT_EQ(scene.root().Find("WebRequestor"), nullptr);
}

TEST_F(LoadingTest, AStalledRequestTimesOutAndAReceiverThatIsGoneIsNotCalled) {
    std::promise<void> release;
    // The handler blocks until release is set, so only the time limit can end this request. The
    // future is shared because waiting in a const, copyable handler rules out a plain one.
    server.Handle("/stall", [released = release.get_future().share()](const auto&) {
        released.wait();
        return TestHttpServer::Reply();
    });
    auto receiver = std::make_unique<engine::Tracked>();
    // The receiver dies before the reply arrives. The request succeeds, so neither its success
    // callback nor the failure callback may run.
    WebRequestor::Get(server.Url("/vt/web.png"), {receiver.get(), [] { FAIL(); }}, Note("wrong"));
    receiver.reset();
    WebRequestor::GetNewInstance().Load(server.Url("/stall"), std::nullopt, Note("ok"), Note("failed"), 0.1f);
    Run(1);
    release.set_value();
    EXPECT_EQ(story, "failed");
    EXPECT_EQ(log.TakeErrors("/stall"), 1);
}

TEST_F(LoadingTest, TheVersionNamesTheContentFilesAndSurvivesABadSuccessor) {
    // The third part names the library file and the fifth the texts file, and the last need not be
    // a number. The two bad versions, one too short and one with an empty part, throw and leave
    // this instance in place.
    Version::Initialize("1.2.3.4.5.x");
    EXPECT_ANY_THROW(Version::Initialize("1.2.3.4"));
    EXPECT_ANY_THROW(Version::Initialize("9..9.9.9"));
    EXPECT_EQ(Version::Instance()->GetLibraryUrl("en"), server.Url("/vt/content/xml/en/library_3.xml"));
    EXPECT_EQ(Version::Instance()->GetTextsUrl("de"), server.Url("/vt/content/xml/de/texts_5.xml"));
    Version::KillInstance();
    EXPECT_EQ(Version::Instance(), nullptr);
}

TEST_F(LoadingTest, ATextIsTriedFiveTimesAndThenStaysFailed) {
    server.Serve("/good.xml", {.body = "<a/>"});
    const AssetTextPtr good = AssetsManager::instance().getAssetText(server.Url("/good.xml"));
    const AssetPtr bad = AssetsManager::instance().getAsset(server.Url("/bad.xml"));
    const auto wait = [&] {
        AssetExtensions::OnComplete(
            *bad, [] { FAIL(); }, [&] { story += "failed "; });
    };
    wait();
    Run(8);
    // The asset has already failed, so this callback runs at once, without another frame.
    wait();
    EXPECT_EQ(good->Text(), "<a/>");
    EXPECT_EQ(story, "failed failed ");
    EXPECT_EQ(AssetsManager::instance().getAsset(bad->Url()), bad);
    // One request for the good text and five for the bad one, with four retry warnings in between.
    // The six errors are one more than the failed attempts.
    EXPECT_EQ(server.requests().size(), 6u);
    EXPECT_EQ(log.TakeWarnings("Trying again"), 4);
    EXPECT_EQ(log.TakeErrors("Error loading"), 6);
}

TEST_F(LoadingTest, ASlotIsFreeOnlyFromTheUpdateAfterItFinished) {
    const auto requestAll = [] {
        std::vector<AssetPtr> assets;
        // The bound is inclusive, so one asset more is requested than there are slots: 16 for 15
        // slots, which leaves index 15 waiting.
        for (int i = 0; i <= AssetsManager::kSlotCount; ++i) {
            assets.push_back(AssetsManager::instance().getAsset("content/wide." + std::to_string(i), "jpg"));
        }
        return assets;
    };
    // This round loads the pictures beforehand. With a new manager the second round then finishes
    // its first 15 assets inside getAsset, before any update.
    requestAll();
    Run(2);
    AssetsManager::setInstance(nullptr);
    const std::vector<AssetPtr> cached = requestAll();
    EXPECT_EQ(cached[14]->GetAssetState(), AssetState::Loaded);
    // The 15 slots hold finished assets but are not released until update runs, so the last asset
    // has not started although its picture is at hand.
    EXPECT_EQ(cached[15]->GetAssetState(), AssetState::NotLoaded);
    EXPECT_TRUE(LoadingGlobals::LOADING);
    AssetsManager::instance().update();
    EXPECT_EQ(cached[15]->GetAssetState(), AssetState::Loaded);
    EXPECT_FALSE(LoadingGlobals::LOADING);
}

TEST_F(LoadingTest, PausedTemplatesWaitWithoutCountingAsLoading) {
    engine::Scene::Get<NodeTemplates>().AddSource([](const std::string& path) -> NodeTemplate {
        // The explicit return type keeps the lambda returning a reference to the created node; a
        // deduced one would drop the reference.
        return path == "mill" ? []() -> engine::Node& { return engine::Node::Create("Mill"); }
                              : NodeTemplate();
    });
    AssetsManager& loader = AssetsManager::instance();
    // These unknown templates fill the slots, so mill is still queued when the pause comes and is
    // the one it catches. They go on and end in Error.
    for (int i = 0; i < AssetsManager::kSlotCount; ++i) {
        loader.getAsset(std::to_string(i), "template", true);
    }
    const auto mill = std::static_pointer_cast<AssetTemplate>(loader.getAsset("mill.png", "template", true));
    loader.PauseNotLoadedLazyQueue();
    Run(3);
    EXPECT_EQ(loader.getAsset("0")->GetAssetState(), AssetState::Error);
    EXPECT_EQ(mill->GetAssetState(), AssetState::Paused);
    EXPECT_FALSE(LoadingGlobals::LOADING);

    loader.UnpauseNotLoadedLazyQueue();
    // The only dot is in the folder name, so this address has no file extension.
    EXPECT_EQ(loader.getAsset("a.b/unknown")->GetAssetState(), AssetState::NotLoaded);
    Run(1);
    EXPECT_EQ(mill->EngineObject()().name(), "Mill");
    EXPECT_EQ(log.TakeWarnings("Wrong asset extension"), 1);
}

TEST_F(LoadingTest, APictureComesFromThePackageOrTheWebOnceOrElseIsTheDefault) {
    const auto load = [this](const std::string& url) {
        AssetsManagerNew::Instance().LoadSprite(
            url, [this](const engine::SpritePtr& sprite) { story += fmt::format("{} ", sprite->width()); });
    };
    load("content/wide.png");
    load("web.png");
    load("web.png");
    Run(2);
    load("web.png");
    // The package picture is 200 wide and the web one 30. Two loads share a request that is still
    // under way and the third reuses its result, so the server sees one request.
    EXPECT_EQ(story, "200 30 30 30 ");
    EXPECT_EQ(server.requests().size(), 1u);

    story.clear();
    // The picture really exists on disk, so reading it would give 30 instead of the default's 8.
    // The plain path comes twice to show that a refusal is repeated. Each of the four loads logs
    // two errors, for the texture and for the sprite.
    for (const std::string& outside :
         {pictureFile, "../../../.." + pictureFile, "file://" + pictureFile, pictureFile}) {
        load(outside);
        Run(2);
    }
    EXPECT_EQ(story, "8 8 8 8 ");
    EXPECT_EQ(log.TakeErrors("not loaded"), 8);
}

TEST_F(LoadingTest, APictureFromOutsideTheContentHostComesOnlyOverHttps) {
    TestHttpServer other;
    other.Serve("/vt/web.png", {.body = *engine::ReadFile(pictureFile)});
    // One address has a picture behind it and the other has none, yet both give the same error,
    // because the refusal comes before anything is sent.
    for (const std::string& url : {other.Url("/vt/web.png"), other.Url("/elsewhere.png")}) {
        AssetsManagerNew::Instance().LoadSprite(url, [](const engine::SpritePtr&) {});
        Run(2);
        EXPECT_EQ(log.TakeErrors("Texture " + url + " not loaded: only the content host"), 1) << url;
        EXPECT_EQ(log.TakeErrors("Sprite not loaded"), 1);
    }
    EXPECT_TRUE(other.requests().empty());

    // Tried, and only the connection fails.
    AssetsManagerNew::Instance().LoadSprite("https://127.0.0.1:1/web.png", [](const engine::SpritePtr&) {});
    Run(2);
    EXPECT_EQ(log.TakeErrors("Couldn't connect to server"), 1);
    EXPECT_EQ(log.TakeErrors("Sprite not loaded"), 1);
}

TEST_F(LoadingTest, BoxesScaleTheirPictureDownButUpOnlyWhenAsked) {
    const auto icon = std::make_shared<AssetIconUrl>("wide.png");
    const auto killed = std::make_shared<AssetIconUrl>("wide.png");
    killed->kill();
    const auto small = std::make_shared<AvatarLoader>("content/small", nullptr, false, 50, 50);
    const auto enlarged = std::make_shared<AvatarLoader>("content/small", nullptr, false, 50, 50, true);
    Run(1);
    // The picture is 200 by 100, so 0.31 makes it 62 by 31.
    EXPECT_EQ(icon->getChildAt(0)->scaleX(), 0.31);
    EXPECT_EQ(killed->numChildren(), 0);
    EXPECT_EQ(small->GetBitmap()->scaleY(), 1);
    // The side of 20 grows to the box's 50, a factor of 2.5; without the last argument the scale
    // stays 1.
    EXPECT_EQ(enlarged->GetBitmap()->scaleY(), 2.5);
}

TEST_F(LoadingTest, AWebAvatarThatCannotBeHadIsTheDefaultPicture) {
    const AvatarLoader::Callback note = [this](Bitmap& bitmap) {
        story += fmt::format("{} ", bitmap.width());
    };
    server.Serve("/vt/broken.png", {.body = "not a picture"});
    // In turn: a good picture, a missing one, a reply that is no picture, and a file address that
    // merely contains http and must not pass for a web address.
    for (const std::string& url : {server.Url("/vt/web.png"), server.Url("/absent"),
                                   server.Url("/vt/broken.png"), "file://" + pictureFile + "#http"}) {
        const auto avatar = std::make_shared<AvatarLoader>(url, note, false, 50, 50);
        avatar->load();
        // Dropped before any frame, this loader reports nothing for the three web addresses. For
        // the file address it reports from its constructor, which makes the fifth entry in story.
        // The load() call above adds no second report.
        std::make_shared<AvatarLoader>(url, note, false, 50, 50).reset();
        Run(1);
    }
    // The address that is neither web nor content is refused at once, also for the loader dropped after it.
    EXPECT_EQ(story, "30 8 8 8 8 ");
    EXPECT_EQ(scene.root().Find("Loader web"), nullptr);
}

TEST_F(LoadingTest, TheRegistryMatchesWholeIds) {
    const SpritesList& list = SpritesList::Instance();
    EXPECT_EQ(list.GetIcon("item_coin")->width(), 32);
    // One letter more than a known id finds nothing, so a prefix is not enough.
    EXPECT_EQ(list.GetIcon("item_coins"), nullptr);
    EXPECT_EQ(list.GetNpcSprite("mayor_new_year")->width(), 9);
}

TEST(ContentAddressTest, APictureComesOnlyFromTheWebOrFromInsideTheContent) {
    // Two dots inside a name, as in a..b.png, are harmless; it is a whole path part of two dots
    // that is refused.
    for (const char* allowed : {"https://host/a.png", "http://host/a.png", "icons/a.png", "a..b.png"}) {
        EXPECT_TRUE(IsPictureAddressAllowed(allowed)) << allowed;
    }
    for (const char* refused : {"", "/etc/passwd", "../settings.json", "icons/../../a.png", "icons/..",
                                "file:///tmp/a.png", "icons\\..\\a.png"}) {
        EXPECT_FALSE(IsPictureAddressAllowed(refused)) << refused;
    }
}

TEST(ContentAddressTest, OnlyARelativeAddressIsInTheContent) {
    EXPECT_EQ(ContentAddress("buildings/bakery.png"), "content/buildings/bakery.png");
    EXPECT_EQ(ContentAddress("https://host/vt/web.png"), "https://host/vt/web.png");
    // An absolute path passes through unchanged. This function only completes addresses; refusing
    // them is left to IsPictureAddressAllowed.
    EXPECT_EQ(ContentAddress("/tmp/picture.png"), "/tmp/picture.png");
}

} // namespace
} // namespace brumvale
