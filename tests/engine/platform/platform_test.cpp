/*
 * Checks the services that touch the machine: saved preferences, resource files, the device id,
 * links handed to an opener, and the language and folders taken from the environment. Files are
 * written to a temporary folder, and links go to a function that the test supplies, so nothing is
 * really opened. Several tests build a second object over the same file or folder, because only
 * that shows what was stored and not merely remembered.
 */
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "engine/platform/system.h"
#include "support/engine_test.h"
#include "support/scoped_variable.h"

#include <gmock/gmock.h>

namespace brumvale::engine {
namespace {

namespace fs = std::filesystem;

class PlatformTest : public EngineTest {
protected:
    fs::path Write(const std::string& name, std::string_view content) {
        // EXPECT is needed here, as the ASSERT forms of GoogleTest return without a value and do
        // not compile in a function that returns one.
        EXPECT_TRUE(WritePrivateFile(folder.path() / name, content));
        return folder.path() / name;
    }

    TemporaryFolder folder;
};

TEST_F(PlatformTest, PreferencesKeepValuesAndKindsInAPrivateFile) {
    // The folder "new" does not exist yet, so saving has to create it.
    const fs::path file = folder.path() / "new/preferences.json";
    Preferences first(file);
    first.SetString("name", "Çiğdem \"7\"\n");
    first.SetInt("count", -3);
    first.SetFloat("year", 2026.0f);
    first.SetInt("gone", 1);
    first.Remove("gone");
    first.Save();

    const Preferences second(file);
    EXPECT_EQ(second.GetString("name"), "Çiğdem \"7\"\n");
    EXPECT_EQ(second.GetInt("count"), -3);
    EXPECT_EQ(second.GetFloat("year"), 2026.0f);
    // A whole number stored as a float keeps its kind, so asking for it as an int gives the
    // fallback 9 and not 2026.
    EXPECT_EQ(second.GetInt("year", 9), 9);
    EXPECT_FALSE(second.Has("gone"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // One entry means that the save left no draft beside the finished file.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAsideAndNewOnesSavedOnClosing) {
    const fs::path file = Write("preferences.json", R"({"sound": "tr)");
    // The temporary is destroyed at the end of this statement, and that is what saves the value,
    // as Save is not called. The damaged text must have been moved aside by then, or it would be
    // overwritten.
    Preferences(file).SetInt("fresh", 1);

    EXPECT_EQ(log.TakeWarnings("damaged"), 1);
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), R"({"sound": "tr)");
    EXPECT_EQ(Preferences(file).GetInt("fresh"), 1);
}

TEST_F(PlatformTest, DraftsThatAKilledSaveLeftAreRemovedAtTheStart) {
    const fs::path file = Write("preferences.json", R"({"token": "new"})");
    Write("preferences.json.a1B2c3", R"({"token": "old"})");
    // None of these may be taken for a draft: two have other endings after the same name, and the
    // third belongs to another file.
    for (const char* other : {"preferences.json.damaged", "preferences.json.txt", "settings.json.a1B2c3"}) {
        Write(other, "kept");
    }
    EXPECT_EQ(Preferences(file).GetString("token"), "new");
    EXPECT_FALSE(fs::exists(folder.path() / "preferences.json.a1B2c3"));
    // The four are the preferences and the three files marked "kept".
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 4);
}

TEST_F(PlatformTest, AFailedSaveIsReportedAndTriedAgain) {
    // A plain file stands where the parent folder is needed, so neither the folder nor the
    // preferences can be written.
    const fs::path obstacle = Write("home", "a file where the folder should be");
    Preferences preferences(obstacle / "preferences.json");
    preferences.SetInt("count", 4);
    preferences.Save();
    EXPECT_EQ(log.TakeErrors("Cannot write the preferences"), 1);

    fs::remove(obstacle);
    // Nothing is set between the two calls, so the failed save must have left the value marked as
    // unsaved for this one to write it.
    preferences.Save();
    EXPECT_EQ(Preferences(obstacle / "preferences.json").GetInt("count"), 4);
}

TEST_F(PlatformTest, ResourcesIgnoreCaseAndStayInsideTheirRoot) {
    const fs::path secret = Write("secret.txt", "no");
    const fs::path click = Write("root/Audio/click.wav", "yes");
    const Resources resources(folder.path() / "root");

    EXPECT_EQ(resources.Read("audio/CLICK.wav"), "yes");
    // The endings are tried against the files that exist: there is no .ogg, so the .wav is found.
    // The result has the case used on the disk.
    EXPECT_EQ(resources.Find("Audio/click", {".ogg", ".wav"}), click);
    // The secret file exists, so the missing result for its relative and its full path comes from
    // the root being enforced. A folder is not readable as a file either.
    for (const std::string path : {"../secret.txt", secret.c_str(), "Audio", "", "missing"}) {
        EXPECT_EQ(resources.Read(path), std::nullopt) << path;
    }
    EXPECT_FALSE(Resources(folder.path() / "nowhere").Find("a"));
}

TEST_F(PlatformTest, TheDeviceIdBelongsToTheHomeFolder) {
    const auto idIn = [&](const char* home) {
        // A new Device is made at each call, so equal ids can only come from the folder and not
        // from a shared object.
        return Device(UserFolders::Locate(folder.path() / home), "en").id();
    };
    const std::string first = idIn("a");
    EXPECT_EQ(idIn("a"), first);
    EXPECT_NE(idIn("b"), first);
}

TEST_F(PlatformTest, OnlyWebAndMailLinksAreOpened) {
    std::vector<std::string> opened;
    Device& device = Scene::Get<Device>();
    device.SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        // A future made this way has no shared state and will never hold an answer. The test needs
        // only the list of links that got this far.
        return std::future<bool>();
    });
    for (const char* url :
         {"https://a.example/?q=$(x)", "file:///etc/passwd", "--help", "mailto:a@b.example"}) {
        device.OpenUrl(url);
    }
    // The accepted links arrive unchanged, including the characters that a shell would expand.
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?q=$(x)", "mailto:a@b.example"));
}

TEST_F(PlatformTest, ALinkThatCannotBeOpenedIsReportedOnceAtALaterFrame) {
    Device& device = Scene::Get<Device>();
    std::promise<bool> mail;
    std::promise<bool> web;
    std::promise<bool> page;
    std::vector<std::promise<bool>*> answers{&mail, &web, &page};
    device.SetUrlOpener([&](const std::string&) {
        // Answers are given out in the order of the calls, so mail, web and page belong to the
        // first, second and third link.
        std::promise<bool>* next = answers.front();
        answers.erase(answers.begin());
        return next->get_future();
    });
    std::vector<std::string> unopened;
    device.OpenUrl("mailto:a@b.example", [&] { unopened.push_back("mail"); });
    device.OpenUrl("https://a.example/", [&] { unopened.push_back("web"); });
    {
        const Tracked owner;
        // The callback is tied to an owner that ends with this block, before the answer arrives,
        // so "gone" must never be reported.
        device.OpenUrl("https://b.example/", {&owner, [&] { unopened.push_back("gone"); }});
    }
    mail.set_value(false);
    web.set_value(true);
    page.set_value(false);
    EXPECT_THAT(unopened, testing::IsEmpty()) << "not from inside the call";
    device.OnFrameBegin();
    // The second frame shows that a failure is reported once and then forgotten.
    device.OnFrameBegin();
    EXPECT_THAT(unopened, testing::ElementsAre("mail"));
}

TEST_F(PlatformTest, WithNoOpenerALinkIsReportedUnopened) {
    Device& device = Scene::Get<Device>();
    int unopened = 0;
    device.OpenUrl("https://a.example/", [&] { ++unopened; });
    device.OpenUrl("file:///etc/passwd", [&] { ++unopened; });
    // Even with no opener the callback waits for a frame, so a caller is never called back from
    // inside its own OpenUrl.
    EXPECT_EQ(unopened, 0);
    device.OnFrameBegin();
    EXPECT_EQ(unopened, 1) << "a refused link is only warned about";
}

TEST_F(PlatformTest, LanguageAndFoldersFollowTheEnvironment) {
    // By the gettext convention LANGUAGE goes before LC_ALL, so it is set for the whole test to
    // keep the setting of the machine out of the results.
    const ScopedVariable noList("LANGUAGE", "");
    // The code is what stands before the territory and the encoding. The C locale names no
    // language and falls back to English.
    for (const auto& [locale, code] : {std::pair{"pt_BR.UTF-8", "pt"}, {"de", "de"}, {"C.UTF-8", "en"}}) {
        const ScopedVariable all("LC_ALL", locale);
        EXPECT_EQ(SystemLanguage(), code);
    }

    const ScopedVariable home("HOME", "/home/ann");
    const ScopedVariable data("XDG_DATA_HOME", "/data");
    const ScopedVariable config("XDG_CONFIG_HOME", "relative/is/ignored");
    EXPECT_EQ(UserFolders::Locate().data, "/data/brumvale");
    // A relative path in this variable is ignored, so the folder under HOME is used, while the
    // absolute data path above is taken as it is.
    EXPECT_EQ(UserFolders::Locate().config, "/home/ann/.config/brumvale");
}

} // namespace
} // namespace brumvale::engine
