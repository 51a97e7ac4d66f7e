/*
 * These tests drive the interface as a player and the game would: windows are opened through the
 * ui or VantrelGUI, given time to settle, and then answered by tapping buttons found by name. They
 * cover windows made on demand, a popup that moves the camera, mission messages, the consent
 * window and critical errors. The consent test runs local web servers and puts its own URL opener
 * into the device, so it decides what each page holds and whether a browser seems to open.
 */
#include "content/globals/vantrel_globals.h"
#include "engine/http/http.h"
#include "engine/platform/system.h"
#include "fieldview/camera/camera_controller.h"
#include "fieldview/field_scene.h"
#include "foundation/core/game.h"
#include "missions/mission/message.h"
#include "missions/mission/mission.h"
#include "support/http_server.h"
#include "support/ui_test.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/kit/kit.h"
#include "ui/window/window_base.h"
#include "windows/messages/page_window.h"

#include <future>

namespace brumvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using FacadeTest = UiTest;

// An empty popup of fixed size that keeps its anchor, so that a test can point it at a place on
// the field after it is built.
class FittingPopup : public WindowBase, public IAutoFittingWindow {
public:
    void Build() override { anchor = MountPopup(kit::Popup(kit::Column().Size(300, 200))); }

    engine::Handle<PopupAnchor> anchor;
};

TEST_F(FacadeTest, AnElementIsMadeOnceAndAgainOnlyIfItWasDestroyed) {
    EXPECT_EQ(ui.Find<FittingPopup>(), nullptr);
    // A handle and not a plain pointer, because it is compared again after its window is
    // destroyed; a new window could happen to get the old address.
    const engine::Handle first(&ui.SingleWindow<FittingPopup>());
    EXPECT_EQ(first, &ui.SingleWindow<FittingPopup>());
    first->node().Destroy();
    EXPECT_NE(first, &ui.SingleWindow<FittingPopup>());
}

TEST_F(FacadeTest, TheCameraPansUntilAPopupIsInsideTheBorder) {
    FieldScene::Build();
    Game::Facade::GetCameraController()->LookAt({0, 0, 0});
    Step();
    auto& popup = ui.SingleWindow<FittingPopup>();
    // The target lies near the left and top edges, so the popup starts outside the border on both
    // sides. The camera pans just far enough, which is why the left and top sides end on the
    // border.
    popup.anchor->PointAtWorld(engine::Camera::Main().ScreenToWorld({40, 600}));
    windows.OpenMain(popup);
    Wait(3);
    const engine::Rect window = engine::Widget::Of(popup.node()).ScreenRect();
    const engine::Rect border = windows.GetInnerBorderWorldCorners();
    EXPECT_NEAR(window.min.x, border.min.x, 3);
    EXPECT_NEAR(window.max.y, border.max.y, 3);
}

TEST_F(FacadeTest, AMissionCountsItsMessagesUntilTheyAreClosed) {
    const auto mission = std::make_shared<Mission>();
    const auto words = std::make_shared<Message>();
    const auto page = std::make_shared<Message>();
    page->comix_url = "buildings/bakery_l1.png";
    VantrelGUI::instance().openMessageNPCWindow(mission, words);
    VantrelGUI::instance().openMessageNPCWindow(mission, page);
    // Both messages count as soon as they are opened, and each tap on OK takes one off: 2, then 1,
    // then 0 after the loop.
    for (const int left : {2, 1}) {
        Settle();
        EXPECT_EQ(mission->messagesQueueLength, left);
        Tap(Part("OkButton"));
    }
    EXPECT_EQ(mission->messagesQueueLength, 0);
}

TEST_F(FacadeTest, TheConsentWindowAnswersWhoeverAskedLast) {
    // After a reload the game asks again, and the session that asked first is gone.
    std::vector<std::string> agreed;
    for (const char* session : {"first", "second"}) {
        // The session is captured by value, so a callback kept from the first round would be heard
        // as a second "first".
        ui.ShowGDPRWindow([&agreed, session] { agreed.emplace_back(session); });
        Settle();
        Tap(Part("AgreeButton"));
        Settle();
    }
    EXPECT_THAT(agreed, testing::ElementsAre("first", "second"));
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

TEST_F(FacadeTest, TheConsentWindowShowsAPlainPageItselfAndOpensOrShowsWhereAnyOtherIs) {
    TestHttpServer web;
    web.Serve("/terms", {.body = "Play fair.", .headers = {{"Content-Type", "text/plain; charset=utf-8"}}});
    web.Serve("/privacy_policy",
              {.body = "<p>Nothing is kept.</p>", .headers = {{"Content-Type", "text/html"}}});
    bool opens = true;
    std::vector<std::string> opened;
    // The future is filled before it is returned, so the window gets its answer without waiting.
    // Since opens is captured by reference, changing it later makes the following calls fail.
    engine::Scene::Get<engine::Device>().SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        std::promise<bool> browser;
        browser.set_value(opens);
        return browser.get_future();
    });
    VantrelGlobals::SetHosts("https://content.brumvale.example", web.Url());
    ui.ShowGDPRWindow({});
    Settle();
    const auto press = [&](std::string_view button) {
        Tap(Part(button));
        // The reply comes over a real local connection, which settling the windows does not wait
        // for.
        engine::Scene::Get<engine::Http>().WaitForReplies(5);
        Settle();
    };

    press("TermsButton");
    ASSERT_TRUE(dynamic_cast<PageWindow*>(windows.WindowOnTop()));
    EXPECT_THAT(TextsOf(Top()), Contains("Play fair."));
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(web.requests().back().fields["lang"], "en");
    ExpectTidy(Top(), "consent_page");
    Tap(Part("OkButton"));
    Settle();

    // The policy is served as HTML, so it goes to the browser and is not shown in the game.
    press("PolicyButton");
    EXPECT_THAT(opened, ElementsAre(VantrelGlobals::PRIVACY_POLICY_URL));
    EXPECT_FALSE(Top().FindByName("Address", engine::Search::ActiveOnly));
    // When the browser does not open, the window shows the address instead, for the player to
    // read.
    opens = false;
    press("PolicyButton");
    EXPECT_EQ(Part("Address").Get<engine::Label>()->text(), VantrelGlobals::PRIVACY_POLICY_URL);
    ExpectTidy(Top(), "consent_address");

    // A page that a redirect brings from another host is not shown as the game's own.
    TestHttpServer elsewhere;
    // The same content type as the page that was shown before, so the host is what makes the
    // difference.
    elsewhere.Serve("/terms",
                    {.body = "Pay us.", .headers = {{"Content-Type", "text/plain; charset=utf-8"}}});
    web.Serve("/terms", {.status = 302, .headers = {{"Location", elsewhere.Url("/terms")}}});
    press("TermsButton");
    EXPECT_FALSE(dynamic_cast<PageWindow*>(windows.WindowOnTop()));
    EXPECT_EQ(opened.back(), VantrelGlobals::EULA_URL);

    // With no page to be had, the browser is asked all the same.
    web.Stop();
    press("TermsButton");
    EXPECT_EQ(opened.back(), VantrelGlobals::EULA_URL);
    EXPECT_EQ(Part("Address").Get<engine::Label>()->text(), VantrelGlobals::EULA_URL);
}

TEST_F(FacadeTest, ACriticalErrorIsLoggedWithItsText) {
    VantrelGUI::instance().openErrorMessageWindow("out of hay", "", true);
    EXPECT_EQ(log.TakeErrors("error critical out of hay"), 1);
    // The critical error leaves its text in the log and no window open.
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

} // namespace
} // namespace brumvale
