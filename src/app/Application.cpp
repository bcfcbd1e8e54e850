/*
 * Sets up one run from its options: completes and checks the folders, takes the profile's lock,
 * creates the runtime, applies the deployment settings and provides the services and component
 * types. Each step builds on the one before, so the order in the constructor and of the members in
 * the class matters. The first scene is loaded separately by Start, when all of this is in place.
 * Failures along the way are thrown as exceptions, which CommandLine::Run turns into a line for
 * the user.
 */
#include "app/Application.h"

#include "app/Components.h"
#include "app/OutsideServices.h"
#include "authoring/Components.h"
#include "authoring/editor/DataFolder.h"
#include "engagement/Components.h"
#include "engine/io/Device.h"
#include "engine/net/HttpClient.h"
#include "engine/templates/TemplateLibrary.h"
#include "foundation/Components.h"
#include "foundation/config/Config.h"
#include "meta/Components.h"
#include "platform/Components.h"
#include "platform/Deployment.h"
#include "platform/server/Server.h"
#include "puzzle/Components.h"
#include "services/Components.h"
#include "tournament/Components.h"
#include "ui/Components.h"

#include <stdexcept>

namespace app {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr Vec2 GAME_CANVAS{1080, 1920};
constexpr Vec2 EDITOR_CANVAS{1920, 1080};

/// Fills in the default folders and makes sure that they can be used.
Options WithFolders(Options options) {
    // Only an empty folder is replaced. The check below covers both a given folder and the default
    // one, so a bad path fails here and not at the first missing picture.
    if (options.resourceFolder.empty())
        options.resourceFolder = DefaultResourceFolder();
    if (!fs::is_directory(options.resourceFolder))
        throw std::runtime_error(fmt::format("the resources are missing from \"{}\"", options.resourceFolder.string()));

    if (options.profileFolder.empty())
        options.profileFolder = Device::UserDataFolder() / "lumbrix";
    // With no folder given, the game uses "lumbrix" in the user's data folder and the editor
    // "lumbrix/Editor". A given folder gets the same "Editor" suffix.
    if (options.editor) {
        // Winning a preview must not count for the player.
        options.profileFolder /= "Editor";
        // A relative path is fixed to the working directory of this moment. Outside the editor
        // dataFolder stays as it was given.
        options.dataFolder =
            options.dataFolder.empty() ? DefaultLevelsFolder(options.resourceFolder) : fs::absolute(options.dataFolder);
    }
    // A folder that already exists is no error here. It has to exist before ProfileLock opens it.
    std::error_code error;
    fs::create_directories(options.profileFolder, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot use the profile folder \"{}\": {}", options.profileFolder.string(), error.message()));
    }
    return options;
}

// The runtime's dataFolder is the profile folder, not Options::dataFolder, which holds the
// editor's levels.
Runtime::Options RuntimeOptions(const Options& options) {
    return {.resourceFolder = options.resourceFolder,
            .dataFolder = options.profileFolder,
            .canvasSize = options.editor ? EDITOR_CANVAS : GAME_CANVAS,
            .seed = options.seed,
            .audible = options.audible};
}

void RegisterAllComponents(ComponentRegistry& registry) {
    platform::RegisterComponents(registry);
    foundation::RegisterComponents(registry);
    ui::RegisterComponents(registry);
    services::RegisterComponents(registry);
    puzzle::RegisterComponents(registry);
    tournament::RegisterComponents(registry);
    meta::RegisterComponents(registry);
    engagement::RegisterComponents(registry);
    authoring::RegisterComponents(registry);
    app::RegisterComponents(registry);
}

} // namespace

fs::path DefaultResourceFolder() {
    return Device::ProgramDataFolder("lumbrix", "resources");
}

// Climbs from the resource folder towards the root and stops at the first folder that holds
// content/worlds. With resources in /src/build/resources and worlds in /src/content/worlds, the
// result is /src/content/levels, whether or not that folder exists yet. The root itself is not
// tried.
fs::path DefaultLevelsFolder(const fs::path& resourceFolder) {
    std::error_code error;
    // Resolves symbolic links, so that the climb follows the real location. If that fails, the
    // loop is skipped and the player's folder is the answer.
    const fs::path resources = fs::canonical(resourceFolder, error);
    for (fs::path folder = resources; !error && folder != folder.root_path(); folder = folder.parent_path()) {
        std::error_code missing;
        if (fs::is_directory(folder / "content/worlds", missing))
            return folder / "content/levels";
    }
    return Device::UserDataFolder() / "lumbrix/levels";
}

// The initializers rely on the order of the members in the class: the lock needs the completed
// profile folder, and the runtime starts only once the lock is held.
Application::Application(Clock& clock, Options options)
    : m_options(WithFolders(std::move(options))), m_profileLock(m_options.profileFolder),
      m_runtime(clock, RuntimeOptions(m_options)) {
    // Components get a copy, so a later change to m_options would not reach them.
    Provide(std::make_shared<Options>(m_options));
    authoring::DataFolder::instance().root = m_options.dataFolder;
    Deploy();
    ProvideOutsideServices(m_options);
    // Has to come before the loader's LOADING_CONFIG step, which loads the configuration.
    foundation::Config::instance().SetFileAdditions(m_options.configOverrides);
    RegisterAllComponents(m_runtime.templates().components());
}

// Defined here because the header only declares platform::Server, and deleting it needs the full
// type. Members go in reverse order: the runtime, the server, then the lock, so the profile stays
// locked until nothing uses it.
Application::~Application() = default;

// The settings file is applied first, since both the CA file and the need for a built-in server
// are read from the deployment afterwards.
void Application::Deploy() {
    auto& deployment = Shared<platform::Deployment>();
    if (!m_options.settingsFile.empty())
        deployment.Apply(m_options.settingsFile);
    m_runtime.http().SetCaFile(deployment.caFile);
    if (deployment.needsBuiltInServer()) {
        // Works on the text of the path alone: /opt/lumbrix/resources becomes /opt/lumbrix/site.
        const fs::path siteFolder = (m_options.resourceFolder / "../site").lexically_normal();
        m_server = std::make_unique<platform::Server>(m_runtime.clock(),
                                                      platform::Server::Options{.siteFolder = siteFolder,
                                                                                .dataFolder = m_options.profileFolder,
                                                                                .files = &Shared<FileOperations>()});
        // The address comes from the server object, so the deployment can be pointed at it only
        // after the server is made.
        deployment.UseBuiltInServer(m_server->address());
    }
}

void Application::Start() {
    if (!m_options.firstScene.empty())
        m_runtime.LoadScene(m_options.firstScene);
}

} // namespace app
