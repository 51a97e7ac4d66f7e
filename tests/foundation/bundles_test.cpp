/*
 * Follows content bundles from the text lists that name them, through packing and downloading, to
 * the files read out of them. The list tests need no scene. The loading tests set up a package
 * folder with one bundle and a local server that offers another; Load then runs the whole sequence
 * and collects the same note from each open bundle. What the server is to answer has to be set
 * with Serve before Load is called.
 */
#include "engine/http/http.h"
#include "engine/platform/resources.h"
#include "engine/platform/system.h"
#include "engine/render/sprite.h"
#include "foundation/bundles/content_bundle.h"
#include "foundation/loading/assets_manager_new.h"
#include "foundation/loading/loading_globals.h"
#include "support/engine_test.h"
#include "support/http_server.h"

#include <gmock/gmock.h>

namespace brumvale {
namespace {

using testing::ElementsAre;

std::vector<std::string> Described(const BundleList& bundles) {
    std::vector<std::string> lines;
    for (const BundleEntry& entry : bundles) {
        lines.push_back(
            fmt::format("{} {} {}", entry.Key, entry.Hash, entry.Packaged ? "packaged" : "server"));
    }
    return lines;
}

TEST(BundleList, TheServersVersionsReplaceAndFollowThePackagedOnes) {
    const BundleList packaged = ParseBundlesList("Name: content\nHash: a\nName: trees\nHash: b\n");
    // Windows line ends, indentation, a missing space after the colon and a missing last line end
    // must all be accepted.
    const BundleList server =
        ParseBundlesList("Name: boats \r\n  Hash: d\r\nName: trees\r\nHash:c\r\nName: content\nHash: a");
    // "content" has the same hash in both lists and stays packaged. "trees" differs, so the
    // server's version takes its place in the order. "boats" is new and goes to the end.
    EXPECT_THAT(Described(CombineBundlesLists(packaged, server)),
                ElementsAre("content a packaged", "trees c server", "boats d server"));
    EXPECT_EQ(TotalWeight(server), 22);
}

TEST(BundleList, NoRecordLeadsOutOfTheCache) {
    // Keys with "..", a leading slash or a backslash are dropped, and so is a hash that climbs out
    // of its folder. "y" is dropped because the next name begins before it got a hash. Only "z" is
    // left.
    EXPECT_THAT(
        Described(ParseBundlesList("Name: ../x\nHash: a\nName: /x\nHash: a\nName: a\\b\nHash: a\n"
                                   "Name: ..\nHash: a\nName: x\nHash: ../a\nName: y\nName: z\nHash: f")),
        ElementsAre("z f server"));
}

TEST(ContentBundle, OnlyWholeFilesOpen) {
    const std::string bytes = ContentBundle::Pack({{"A/b.png", "one\ntwo"}});
    EXPECT_EQ(*ContentBundle::Open(bytes)->Find("a/B.png"), "one\ntwo");
    // Tries each cut from just beyond the size of an empty bundle to one byte short of the whole.
    for (size_t length = ContentBundle::Pack({}).size() + 1; length < bytes.size(); ++length) {
        EXPECT_FALSE(ContentBundle::Open(bytes.substr(0, length))) << length;
    }
}

class BundleLoadingTest : public EngineTest {
protected:
    struct Progress : BundleProgress {
        void BeginCheck() override { shown = true; }
        void BeginDownload() override { percent = 0; }
        void ShowPercent(float value) override { percent = value; }
        void ShowDownloaded(std::int64_t, std::int64_t) override {}
        void Finish() override { shown = false; }

        bool shown = false;
        float percent = 0;
    };

    BundleLoadingTest() {
        LoadingGlobals::STATIC_URL = server.Url("/vt/");
        const std::filesystem::path folder = package.path() / "AssetBundles";
        EXPECT_TRUE(engine::WritePrivateFile(folder / "bundles.hs", "Name: content\nHash: a\n"));
        EXPECT_TRUE(engine::WritePrivateFile(folder / "content", Holding("packaged")));
        scene.Install<engine::Resources>(package.path());
        Serve("bundles.hs", "Name: extra\nHash: b\n");
    }
    // The address is a global that outlives the fixture, so it is cleared for the tests that
    // follow.
    ~BundleLoadingTest() override { LoadingGlobals::STATIC_URL.clear(); }

    static std::string Holding(const std::string& text) {
        // Each bundle holds its text under the same path, so that one request for "note" can be
        // answered by all that are open.
        return ContentBundle::Pack({{"assets/resources/note", text}});
    }

    void Serve(const std::string& name, const std::string& body) {
        // The path has to match the "/vt/" in STATIC_URL, or the loader's requests would miss it.
        server.Serve("/vt/content/AssetBundles/Android/" + name, {.body = body});
    }

    /// Returns the notes of the bundles that are open at the end.
    std::vector<std::string> Load() {
        assets.Initialize(true, &progress);
        assets.Load();
        // The number of turns is fixed, so a load that never completes fails its checks instead of
        // hanging the test.
        for (int frame = 0; frame < 30; ++frame) {
            engine::Scene::Get<engine::Http>().WaitForReplies(5);
            Step();
        }
        std::vector<std::string> notes;
        // The callback writes into a local list by reference, so it has to run before Load
        // returns. It is called once for each open bundle that has the note.
        assets.LoadTemplate("note", {&assets, [&](const std::string& note) { notes.push_back(note); }});
        return notes;
    }

    TestHttpServer server;
    engine::TemporaryFolder package;
    Progress progress;
    AssetsManagerNew& assets = AssetsManagerNew::Instance();
};

TEST_F(BundleLoadingTest, ABundleIsDownloadedOnceAndARefusedVersionNotAtAll) {
    Serve("extra", Holding("served"));
    EXPECT_THAT(Load(), ElementsAre("packaged", "served"));
    EXPECT_TRUE(assets.BundlesLoaded());
    EXPECT_EQ(progress.percent, 100);
    EXPECT_FALSE(progress.shown);

    std::vector<std::int64_t> asked;
    assets.ShowConfirmationWindowHandler = {&assets,
                                            [&](std::int64_t size, engine::Callback, engine::Callback no) {
                                                asked.push_back(size);
                                                no();
                                            }};
    // The body changes but the hash in the list does not, so the stored copy is used and "served"
    // comes back.
    Serve("extra", Holding("newer"));
    EXPECT_THAT(Load(), ElementsAre("packaged", "served"));

    Serve("bundles.hs", "Name: extra\nHash: c\n");
    // Refusing hash c does not bring back the stored version b: the bundle is left out, yet
    // loading still counts as complete.
    EXPECT_THAT(Load(), ElementsAre("packaged"));
    // One entry only: the load with the unchanged hash asked nothing.
    EXPECT_THAT(asked, ElementsAre(Holding("newer").size()));
    EXPECT_TRUE(assets.BundlesLoaded());
}

TEST_F(BundleLoadingTest, ABundlesPictureIsServedWithoutADownloadOfItsOwn) {
    Shot(package.path() / "sign.png");
    const std::string picture = engine::ReadFile(package.path() / "sign.png").value();
    Serve("extra", ContentBundle::Pack({{"assets/resources/content/sign.png", picture}}));
    Load();
    engine::SpritePtr sprite;
    // The request leaves out the "assets/resources/" prefix and differs in case from the packed
    // name, and must still find the picture.
    assets.LoadSprite("content/Sign.png",
                      {&assets, [&](const engine::SpritePtr& loaded) { sprite = loaded; }});
    Step(2);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size().x, 1280);
}

TEST_F(BundleLoadingTest, ADamagedDownloadIsAnErrorAndIsNotKept) {
    Serve("extra", "<html>");
    EXPECT_THAT(Load(), ElementsAre("packaged"));
    EXPECT_TRUE(log.TakeErrors("extra cannot be opened"));
    EXPECT_TRUE(assets.HasErrors());
    EXPECT_FALSE(assets.BundlesLoaded());
    // Nothing may be stored under hash b, or a later load would take the damaged body for that
    // version.
    EXPECT_FALSE(AssetsManagerNew::IsBundleCached({.Key = "extra", .Hash = "b"}));
}

} // namespace
} // namespace brumvale
