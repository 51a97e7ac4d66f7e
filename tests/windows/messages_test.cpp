/*
 * Checks the plain dialogs: spoken messages, confirmations and announcements. Windows shown in a
 * row queue up, and a closed one is used again for the next, so several tests make sure that no
 * text, face or callback is carried over. Tests open a window through ui, let it settle, tap a
 * button and read back texts, counters or the speech animation's state. The last fixture repeats
 * the windows in seven languages and at two screen sizes.
 */
#include "content/catalogue/library_item.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "field/object/game_field_object.h"
#include "foundation/loading/assets_manager_new.h"
#include "support/ui_test.h"
#include "windows/messages/message_window.h"

namespace brumvale {
namespace {

using testing::Contains;
using testing::HasSubstr;

class MessagesTest : public UiTest {
protected:
    static std::string ConversationState(const engine::Node& window) {
        return window.FindByName("Speech")->Get<engine::Animator>()->CurrentState();
    }

    // The price is written to the shared library item, not to a copy, so it also holds for
    // bakeries made earlier from that item. The object is not put on the field.
    static GameFieldObjectPtr Bakery(std::uint32_t movePrice) {
        const LibraryItemPtr item = Library::instance().getItemById("bakery_l1");
        item->movePrice = movePrice;
        return std::make_shared<GameFieldObject>(item);
    }
};

TEST_F(MessagesTest, MessagesInARowReadAsOneConversation) {
    int closed = 0;
    for (const char* npc : {"mayor", "cook", "cook"}) {
        // The text holds a backslash followed by an n, not a line break. The window has to turn it
        // into a real one, as the check for "One\nTwo" shows.
        ui.ShowMessageWindow("", "One\\nTwo", npc, false, [&] { ++closed; });
    }
    std::vector<std::string> states;
    // Each pass adds two states, so the limit of 10 ends the loop after five passes if a window
    // refuses to close.
    while (windows.IsAnyWindowOpened() && states.size() < 10) {
        Settle();
        const engine::Node& window = Top();
        EXPECT_THAT(TextsOf(window), Contains("One\nTwo"));
        states.push_back(ConversationState(window));
        Tap({5, 5});
        // Read straight after the tap, while the same window is leaving. The pairs are Default and
        // HidePrevious for the mayor, ShowNext and HidePrevious for the first cook, and Default
        // twice for the last message, which nothing follows.
        states.push_back(ConversationState(window));
    }
    EXPECT_THAT(states, testing::ElementsAre("Default", "HidePrevious", "ShowNext", "HidePrevious", "Default",
                                             "Default"));
    EXPECT_EQ(closed, 3);

    Settle();
    const int nodes = scene.CountNodes();
    ui.ShowMessageWindow("", "Again", "nobody", false);
    // An unchanged node count shows that the window is reused rather than built again. An unknown
    // speaker gets the secretary's face.
    EXPECT_EQ(scene.CountNodes(), nodes);
    EXPECT_EQ(Part("Face").Get<engine::Image>()->sprite()->name(), "icons/npc_secretary");
    windows.CloseAllWindows();
    // This last message has no callback, so a count above 3 would mean that the reused window
    // still held an old one.
    EXPECT_EQ(closed, 3);
}

TEST_F(MessagesTest, TheDownloadQuestionCountsWholeMegabytesAndForgetsOldListeners) {
    int first = 0;
    int second = 0;
    // 5,242,880 bytes are exactly 5 × 1,048,576, so the question says 5. The second question waits
    // behind it and is later closed without an answer.
    ui.ShowDownloadConfirmationWindow(5'242'880, [&] { ++first; }, {});
    ui.ShowDownloadConfirmationWindow(1, [&] { ++second; }, {});
    Settle();
    EXPECT_THAT(TextsOf(Top()), Contains(HasSubstr("5")));
    Tap(Part("OkButton"));
    windows.CloseWindow();
    // One byte short of a megabyte is rounded down to 0. OK must now run this listener alone: one
    // left from either earlier question would raise a counter to 2.
    ui.ShowDownloadConfirmationWindow(1'048'575, [&] { ++second; }, {});
    Settle();
    EXPECT_THAT(TextsOf(Top()), Contains(HasSubstr("0")));
    Tap(Part("OkButton"));
    EXPECT_EQ(std::pair(first, second), std::pair(1, 1));
}

TEST_F(MessagesTest, TheExitQuestionQuitsOnlyOnOk) {
    // Cancel is tried first, while nothing has asked to quit yet, so the false result really
    // belongs to it.
    for (const auto& [button, quits] : {std::pair{"CancelButton", false}, {"OkButton", true}}) {
        ui.OpenExitWindow();
        Settle();
        Tap(Part(button));
        EXPECT_EQ(scene.quitRequested(), quits);
    }
}

TEST_F(MessagesTest, TheStorageQuestionNamesAPriceOnlyIfThereIsOneAndIgnoresAnObjectThatHasGone) {
    for (const auto& [price, question] :
         {std::pair{0u, "Put “Bakery” in storage?"}, {12u, "Put “Bakery” in storage for 12 fuel?"}}) {
        // The test keeps no pointer to the bakery, so the object may be gone by the time OK is
        // tapped, and the window has to cope with that.
        ui.ShowMoveToWarehouseConfirmWindow(Bakery(price));
        Settle();
        EXPECT_THAT(TextsOf(Top()), Contains(question));
        Tap(Part("OkButton"));
        Tap(Part("CancelButton"));
        EXPECT_FALSE(windows.IsAnyWindowOpened());
    }
}

TEST_F(MessagesTest, AnAnnouncementsAddressCannotLeadToAFile) {
    const std::filesystem::path secret = homeFolder.path() / "secret.png";
    Shot(secret);
    // The same file is named by a plain path, by a file address and by a path that climbs out of
    // its folder. In each case the window must show no picture or the default one.
    for (const std::string& url :
         {secret.string(), "file://" + secret.string(), "../../../../../.." + secret.string()}) {
        ui.ShowAnnouncementWindow(url, "Text", "Title");
        Settle();
        const engine::SpritePtr shown = Part("Image").Get<engine::Image>()->sprite();
        EXPECT_TRUE(!shown || shown == AssetsManagerNew::Instance().DefaultSprite()) << url;
        windows.CloseWindow();
    }
    // Errors that mention this file are expected here, so they are taken out of the log.
    log.TakeErrors("secret");
}

class MessagesLookTest : public testing::WithParamInterface<const char*>, public MessagesTest {};

TEST_P(MessagesLookTest, EveryWindowIsTidy) {
    UseLanguage(GetParam());
    // The Spanish welcome ends in a blank already.
    std::string text = LocalTexts::WelcomeText();
    // The two texts are joined to make a long one, with a single blank between them whichever way
    // the first one ends.
    text += (text.ends_with(' ') ? "" : " ") + LocalTexts::ForcedUpdateText();
    for (const auto& size : {std::pair(800, 500), std::pair(1920, 1080)}) {
        engine::Screen::Get().Resize(size.first, size.second);
        // Closes and settles after the check, so the next window is not left waiting behind this
        // one. The name carries language and width to keep the results apart.
        const auto expectTidy = [&](std::string_view name) {
            Settle();
            ExpectTidy(Top(), fmt::format("{}_{}_{}", name, GetParam(), size.first));
            windows.CloseWindow();
            Settle();
        };
        ui.ShowMessageWindow(LocalTexts::ForcedUpdateTitle(), text, "mayor", false, {},
                             {{"item_coin", 250}, {"item_wheat", 4}});
        expectTidy("message");
        ui.ShowMessageWindow("", LocalTexts::ConnectionLost(), "agronomist", false);
        expectTidy("message_short");
        ui.ShowAnnouncementWindow("buildings/bakery_l3.png", text, LocalTexts::Welcome());
        expectTidy("announcement");
        ui.OpenExitWindow();
        expectTidy("exit");
        ui.ShowDestroyConfirmWindow(Bakery(0));
        expectTidy("destroy");
        ui.ShowMoveToWarehouseConfirmWindow(Bakery(12));
        expectTidy("store");
        // 1 << 24 bytes are 16 megabytes, which gives the question a number of two digits.
        ui.ShowDownloadConfirmationWindow(1 << 24, {}, {});
        expectTidy("download");
        ui.ShowGDPRWindow({});
        expectTidy("welcome");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MessagesLookTest,
                         testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace brumvale
