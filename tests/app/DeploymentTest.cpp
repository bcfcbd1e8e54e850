/*
 * Starts a driver on a settings file written for the test and looks at the resulting deployment,
 * or at the error that stops the start. The fixture gives each test a temporary folder for its
 * settings and profile.
 */
#include "platform/Deployment.h"

#include "drive/Driver.h"
#include "engine/io/Files.h"
#include "foundation/config/Config.h"
#include "support/outside/CannedServer.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

using namespace engine;
namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

class Deploying : public testing::Test {
protected:
    // Writes the file anew on each call, so a test can go through several settings in one folder.
    drive::Driver::Options WithSettings(std::string_view settings) {
        WriteFile(m_folder / "settings.json", settings);
        return {
            .game = {.profileFolder = m_folder.path(), .settingsFile = m_folder / "settings.json", .firstScene = ""}};
    }

    TemporaryFolder m_folder;
};

TEST_F(Deploying, SettingsOverrideSingleKeysAndTheBuiltInServerFillsTheRest) {
    // Must exist, since a caFile that names no file is refused; its path is taken relative to the
    // settings file.
    WriteFile(m_folder / "authority.pem", "");
    const drive::Driver driver(WithSettings(R"({"contentServer": "https://cdn.example/", "caFile": "authority.pem"})"));
    const auto& deployment = Shared<platform::Deployment>();
    // The slash at the end of the setting is dropped.
    EXPECT_EQ(deployment.contentServer, "https://cdn.example");
    EXPECT_EQ(deployment.caFile, m_folder / "authority.pem");
    EXPECT_EQ(deployment.profileKey.size(), 32);

    HttpClient& http = driver.runtime().http();
    EXPECT_THAT(deployment.timeServer, testing::StartsWith("http://127.0.0.1:"));
    // A real request shows that a server answers at the address that was filled in.
    EXPECT_TRUE(support::Finish(http, http.Get(deployment.timeServer)).succeeded());
}

TEST_F(Deploying, ABadSettingsFileGetsOneLineThatKeepsItsSecrets) {
    // The "\n" in the misspelt key is a JSON escape, so the parsed key holds a real line break,
    // which must not reach the message. "secret" stands where a careless message would quote it:
    // in a value, in an address and in malformed input.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"profileKey": "secret)", "malformed JSON"},  {R"(["secret"])", "JSON object"},
        {R"({"profileKey": "secret"})", "32 hex digits"}, {R"({"time\nServer": ""})", "is not a setting"},
        {R"({"timeServer": 5})", "must be a text"},       {R"({"collectServer": "http://secret.example"})", "https://"},
        {R"({"caFile": "absent.pem"})", "names no file"}};
    for (const auto& [settings, problem] : cases) {
        const auto options = WithSettings(settings);
        EXPECT_THAT([&] { drive::Driver{options}; },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.json"), HasSubstr(problem),
                                                                     Not(HasSubstr("secret")), Not(HasSubstr("\n")))));
    }
}

TEST_F(Deploying, ASettingsFileThatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
    const auto options = WithSettings("");
    const fs::path file = m_folder / "settings.json";
    // Each of these once hung the start or took all the memory.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
        {[&] { fs::create_symlink("/dev/zero", file); }, "not a regular file"},
        {[&] { WriteFile(file, "{" + std::string(platform::Deployment::MAX_FILE_SIZE, ' ') + "}"); }, "larger than"}};
    for (const auto& [make, problem] : cases) {
        // mkfifo and create_symlink fail if the name is taken, and WriteFile would otherwise
        // follow the link left by the case before.
        fs::remove(file);
        make();
        EXPECT_THAT([&] { drive::Driver{options}; },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.json"), HasSubstr(problem))));
    }
}

TEST_F(Deploying, ConfigurationOptionsCountAsPartOfTheFile) {
    auto options = WithSettings("{}");
    options.game.configOverrides["profile.initialCoins"] = 7;
    const drive::Driver driver(options);
    ASSERT_TRUE(foundation::Config::instance().Load());
    // The fallback is 0, so 7 can only come from the option.
    EXPECT_EQ(foundation::Config::instance().GetValue("profile.initialCoins", 0.0f), 7);
}

} // namespace
