/*
 * Checks how the settings file is created, read and refused, and how command line words become
 * options. The settings tests write text to one path in a temporary folder and pass it through
 * LoadSettings, so each load sees what the step before it left on disk. The command line tests
 * need no files: a helper adds the program name and hands the words to ReadCommandLine.
 */
#include "app/command_line.h"
#include "app/settings_file.h"
#include "engine/platform/files.h"

#include <gmock/gmock.h>

namespace brumvale {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsFileTest : public testing::Test {
protected:
    engine::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "config" / "settings.json";
};

TEST_F(SettingsFileTest, TheFirstStartWritesTheDefaultsAndAnEditIsRead) {
    EXPECT_EQ(LoadSettings(file).apiHostFb, "");
    EXPECT_THAT(engine::ReadFile(file).value(), HasSubstr(R"("content_host": "")"));

    ASSERT_TRUE(engine::WritePrivateFile(file, R"({"content_host": "https://content.example/"})"));
    // The slash at the end of the address is dropped on reading, and a setting the file leaves out
    // keeps its built-in default.
    services::Settings settings = LoadSettings(file);
    EXPECT_EQ(settings.contentHost, "https://content.example");
    EXPECT_EQ(settings.storePackageId, services::Settings().storePackageId);
    EXPECT_FALSE(settings.demoFailures);

    ASSERT_TRUE(engine::WritePrivateFile(file, R"({"demo_failures": true})"));
    EXPECT_TRUE(LoadSettings(file).demoFailures);
}

TEST_F(SettingsFileTest, ABadFileIsExplainedAndKept) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"web_host\": ,\n}", "line 2 is not valid JSON"},
        {"", "line 1 is not valid JSON"},
        {"[]", "one JSON object"},
        {R"({"web_hots": ""})", R"(no setting "web_hots")"},
        {R"({"push_app_id": 7})", "must be a text"},
        {R"({"demo_failures": "yes"})", "must be true or false"},
        {R"({"api_host_fb": "http://a"})", "https://"}};
    for (const auto& [text, complaint] : cases) {
        ASSERT_TRUE(engine::WritePrivateFile(file, text));
        EXPECT_THAT([&] { LoadSettings(file); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(complaint), HasSubstr(file.string()))));
        // A refused file must stay as the user wrote it, not be replaced with defaults.
        EXPECT_EQ(engine::ReadFile(file), text);
    }
}

std::optional<ApplicationOptions> Read(std::vector<const char*> words) {
    // ReadCommandLine takes the words as main does, with the program's name first.
    words.insert(words.begin(), "brumvale");
    return ReadCommandLine(static_cast<int>(words.size()), words.data());
}

TEST(CommandLineTest, ReadsTheOptionsAndRefusesMistakes) {
    const auto options =
        Read({"--home", "/tmp/farm", "--size", "800x600", "--fullscreen", "--language", "tr"}).value();
    EXPECT_EQ(options.engine.home, "/tmp/farm");
    EXPECT_EQ(std::pair(options.engine.width, options.engine.height), std::pair(800, 600));
    EXPECT_TRUE(options.engine.fullscreen);
    EXPECT_EQ(options.language, "tr");

    for (const char* mistake :
         {"--size=800", "--size=800x600x2", "--size=0x0", "--size=axb", "--language=xx", "--fast"}) {
        EXPECT_ANY_THROW(Read({mistake})) << mistake;
    }
}

} // namespace
} // namespace brumvale
